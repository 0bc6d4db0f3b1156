#pragma once

// -1 when some byte of the text, read as a lead byte, is followed by a trail byte of the
// double-byte range (lead 0x81-0xFE, trail 0x40-0xFE); 0 otherwise. Every position is
// tried, so pairs may overlap.
int IsChineseChar(const unsigned char* text);
