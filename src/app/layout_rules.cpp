#include "layout_rules.h"
