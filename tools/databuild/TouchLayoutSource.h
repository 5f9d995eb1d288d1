// The touch-zone layouts: the readable source data/touch/layouts.txt (one zone a line:
// layout variant x y w h action param) and the file "touch_240_320.db" made from it.
#pragma once
#include "databuild/DataSet.h"

#include <string>

// The 117 records in order, each its zone count and zones; false with a message naming the
// source line of the first fault (bad numbers, an unknown layout, variant or action, a
// record of more than 80 zones).
bool BuildTouchLayoutFile(const std::string& source, const char* szSourceName, Bytes& out);
