#pragma once

// A project's XML tree takes hundreds of megabytes and is freed after each read and save.
// Keeping that memory in the process lets the next read or save reuse it instead of
// faulting fresh pages in again.
void KeepFreedMemoryForReuse();
