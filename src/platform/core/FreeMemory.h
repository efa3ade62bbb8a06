#pragma once

// Hands the memory the allocator keeps free back to the system. After a big document is
// dropped, glibc keeps much of what it freed (in its heap and in every thread's arena) for
// reuse, so a closed window would leave the process hundreds of megabytes larger. Elsewhere
// it does nothing. It walks the allocator's free lists: call it after dropping something
// big, not on every step.
void ReturnFreeMemory();
