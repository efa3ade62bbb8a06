#pragma once

// Hands the memory the allocator keeps free back to the system. After a big document is
// dropped, glibc keeps much of what it freed (in its heap and in every thread's arena) for
// reuse, so a closed window would leave the process hundreds of megabytes larger. Elsewhere
// it does nothing. It walks the allocator's free lists: call it after dropping something
// big, not on every step.
void ReturnFreeMemory();

// Has every buffer of a megabyte or more (a book's text, its compressed bytes, a file read)
// taken from the system on its own and given back the moment it is freed. By default glibc
// raises that limit to 32 MB after the first big buffer is freed, so the buffers a section
// switch of a big book uses in turn stay with the process as free memory, as much again as
// the book's compressed size several times over. Call once at start.
void ReturnBigBuffersWhenFreed();
