#pragma once

#include <QString>

// Facts about this installation, kept in the application's native settings
// under "device/".
namespace InstallIdentity {

// Records the first-seen day when missing and counts this launch.
void initialise(bool estimated);
QString firstSeenDate();
bool firstSeenEstimated();
// Whole days since the first-seen day (UTC), at least 0; -1 when unknown.
int daysSinceInstall();
int launchCount();
// True only for the call that recorded the first activation.
bool markActivated();
// The installation's id, created when missing.
QString deviceId();

} // namespace InstallIdentity
