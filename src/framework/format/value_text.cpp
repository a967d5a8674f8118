#include "framework/format/value_text.h"
