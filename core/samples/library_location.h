#pragma once
// Where the library lives unless the user says otherwise: samples.sqlite in the folder that Qt's
// AppDataLocation names for the desktop program, computed without Qt so that every front end
// finds the same file. On Windows that is the roaming application data (APPDATA, else
// LOCALAPPDATA, else the other systems' folder); elsewhere XDG_DATA_HOME, or ~/.local/share; then
// the application's name.

#include <functional>
#include <string>

inline constexpr char kSamplesDbVariable[] = "QUENLOCK_SAMPLES_DB";
inline constexpr char kSamplesDbFileName[] = "samples.sqlite";
// The name app/main.cpp gives the application; it sets no organisation name, so the folder has
// no organisation level.
inline constexpr char kApplicationFolder[] = "Quenlock";

// Looks a variable up; nullptr when it is not set.
using EnvironmentLookup = std::function<const char*(const char*)>;

// The process's own environment (std::getenv).
const char* SystemVariable(const char* name);

// Which system's rule names the application-data folder.
enum class DataFolderRule { Windows, Xdg };

#ifdef _WIN32
inline constexpr DataFolderRule kThisSystemsRule = DataFolderRule::Windows;
#else
inline constexpr DataFolderRule kThisSystemsRule = DataFolderRule::Xdg;
#endif

// The application-data folder's samples.sqlite.
std::string DefaultSamplesLibraryPath(const EnvironmentLookup& lookup,
                                      DataFolderRule rule = kThisSystemsRule);

// QUENLOCK_SAMPLES_DB when it is set and not empty, the default path otherwise.
std::string SamplesLibraryPath(const EnvironmentLookup& lookup,
                               DataFolderRule rule = kThisSystemsRule);
