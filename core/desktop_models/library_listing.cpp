/*
 * Lists the sample library only where it exists, and turns a store error into the listing's
 * problem text.
 */
#include "desktop_models/library_listing.h"

#include <filesystem>
#include <system_error>

#include "samples/sample_store.h"

bool LibraryExists(const std::string& path) {
  std::error_code error;
  // On a failed check, exists reports false instead of throwing.
  return !path.empty() && std::filesystem::exists(path, error);
}

LibraryListing ListExistingLibrary(const std::string& path) {
  LibraryListing listing;
  if (!LibraryExists(path)) return listing;
  try {
    listing.samples = SampleStore(path).List();
  } catch (const SampleStoreError& problem) {
    listing.problem = problem.what();
  }
  return listing;
}
