#pragma once
// Memory for a run that reads once, prints and ends (the command-line modes).

// Memory freed on the way is kept for the next allocation instead of going back to the system,
// which would hand it over again page by page: for such a run that is a tenth of its time.
void KeepFreedMemoryForThisRun();
