// The version string comes from the build, so a release never reports a stale hand-typed one.
#include "app/AppVersion.h"

#include "app/BuildInfo.h"

std::string appVersion() { return buildinfo::kAppVersion; }
