#pragma once

// Tiling benchmark: a photo-like 8000 x 4000 JPEG (quality 90) cut into the 128 tiles of
// a spherical scene at quality 80 (rescaled to 8192 x 4096) with its preview, against
// vips dzsave cutting the same file into 512-pixel tiles at quality 80. Each side runs
// as a child process (`self` "--tile-once"), in turn; prints the medians of the wall time
// and of the peak memory that wait4 reports. 0 on success.
int RunTileBench(const char* self);
// The child's side of one run: tiles `source` into `folder` as a publish does.
int TileOnce(const char* source, const char* folder);
