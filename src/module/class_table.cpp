#include "interfaces/classes.h"
