// The one reset between two tests: every service of the engine and the game destroyed in the
// order the program itself destroys them at exit, so the next getInstance() of each starts
// empty. Fixtures call it first in their set-up (before pointing the file utilities at their
// folders) and last in their tear-down.
#pragma once

#include "app/AppServices.h"

namespace ovtest {

inline void resetServices() {
  AppServices::stop();
}

}  // namespace ovtest
