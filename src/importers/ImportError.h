#pragma once

#include "storage/IoError.h"

// A file that cannot be imported: unreadable, not of the kind its name says, refused for
// safety (an archive member aiming outside its folder, an archive that unpacks too large).
// The message names the file and says why; the document is left as it was.
class ImportError : public IoError {
public:
    using IoError::IoError;
};
