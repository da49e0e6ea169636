#pragma once

namespace orvantor {

// Finds and launches Quorvelantrixa (see companion::launchPeriodicTable),
// asking with a file dialog where it is when needed; the Alt key held asks
// at once. The start window's reference button and Reference >
// Quorvelantrixa run it.
void launchPeriodicTable();

} // namespace orvantor
