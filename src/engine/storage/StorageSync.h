// Makes the files just written in the writable folder outlive the program. On a disk they
// already do once renamed into place; a web page keeps its files in memory and copies them to
// the browser's storage in the background. The build picks one: StorageSync.cpp for programs,
// web/ for the page.
#pragma once

namespace ov {

// Starts making every write so far lasting; does nothing where writes already last.
void syncStorage();

}  // namespace ov
