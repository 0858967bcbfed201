#include "core/base/Error.h"
