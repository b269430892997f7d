#include "app/AppVersion.h"

#include "app/BuildInfo.h"

std::string appVersion() { return buildinfo::kAppVersion; }
