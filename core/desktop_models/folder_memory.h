#pragma once
// The folder each kind of file was last chosen in, so that a file dialog opens where the user
// last went for that kind: reports beside reports, case files beside case files. Start-up fills
// it from the program's settings under each kind's key and writes it back when it changes.

#include <array>
#include <map>
#include <string>
#include <string_view>

#include "desktop_models/signal.h"

enum class FileKind {
  Report,       // the viewer's saved text
  PdfExport,    // the viewer's PDF
  HtmlExport,   // the viewer's HTML page
  PlotImage,    // a plot saved as PNG, SVG or PDF
  SamplesFile,  // samples imported or exported as JSON or CSV
  CaseList,     // a list of cases read into the case series
  CaseResults,  // the case series' results exported as CSV
};

inline constexpr std::array kFileKinds = {
    FileKind::Report,      FileKind::PdfExport, FileKind::HtmlExport, FileKind::PlotImage,
    FileKind::SamplesFile, FileKind::CaseList,  FileKind::CaseResults};

// The kind's name in the settings; kept once released, or the remembered folders are lost.
std::string_view FileKindKey(FileKind kind);

class FolderMemory {
 public:
  // Empty until a folder is known for the kind.
  std::string Folder(FileKind kind) const;
  // An empty folder forgets the kind's. Each change is announced once.
  void SetFolder(FileKind kind, const std::string& folder);
  // Remembers the folder that holds a file the user chose.
  void RememberFileFolder(FileKind kind, const std::string& filePath);

  [[nodiscard]] Signal<>::Connection OnChange(std::function<void()> call) {
    return changed_.Connect(std::move(call));
  }

 private:
  std::map<FileKind, std::string> folders_;
  Signal<> changed_;
};
