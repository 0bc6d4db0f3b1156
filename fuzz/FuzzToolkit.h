#pragma once

#include <cstddef>
#include <cstdint>

#include <wx/string.h>

// Starts the toolkit once, as the program does, for the readers that draw or load
// pictures; it needs a display (run under xvfb-run). A toolkit assertion aborts, so the
// fuzzer keeps the input that raised it, and the readers' log messages are dropped.
void StartToolkit();

// The input as a file in a scratch folder of this process, for readers that take a path.
wxString InputFile(const wxString& name, const uint8_t* data, size_t size);

// Whether the picture file's header claims more than a few megapixels: such pictures only
// take longer to decode, and the fuzzer looks for faults.
bool ClaimsLargePicture(const wxString& path);
