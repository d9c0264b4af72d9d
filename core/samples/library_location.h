#pragma once
// Where the library lives unless the user says otherwise: samples.sqlite in the folder that Qt's
// AppDataLocation names for the desktop program (XDG_DATA_HOME, or ~/.local/share, then the
// application's name), computed without Qt so the command line finds the same file.

#include <functional>
#include <string>

inline constexpr char kSamplesDbVariable[] = "QUENLOCK_SAMPLES_DB";
inline constexpr char kSamplesDbFileName[] = "samples.sqlite";
// The name app/main.cpp gives the application; it sets no organisation name, so the folder has
// no organisation level.
inline constexpr char kApplicationFolder[] = "Quenlock";

// Looks a variable up; nullptr when it is not set. std::getenv in production.
using EnvironmentLookup = std::function<const char*(const char*)>;

// The application-data folder's samples.sqlite.
std::string DefaultSamplesLibraryPath(const EnvironmentLookup& lookup);

// QUENLOCK_SAMPLES_DB when it is set and not empty, the default path otherwise.
std::string SamplesLibraryPath(const EnvironmentLookup& lookup);
