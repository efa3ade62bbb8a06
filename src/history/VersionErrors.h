#pragma once

#include "storage/IoError.h"

// A kept version that cannot be given back as it was: a piece of it is missing from the
// store or does not hold what its name promises. Nothing is written from such a version.
class DamagedVersion : public IoError {
public:
    using IoError::IoError;
};
