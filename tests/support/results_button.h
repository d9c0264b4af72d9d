#pragma once
// The Results... button of the windows that add to the session's reports: unavailable while the
// log is empty, then showing the results viewer, whichever window wrote the report.

#include <gtest/gtest.h>

#include <QPushButton>
#include <QWidget>

#include "desktop_models/report_log.h"

inline void ExpectResultsBringsBackTheViewer(const QWidget& window, ReportLog& reports,
                                             const QWidget& viewer) {
  auto* results = window.findChild<QPushButton*>(QStringLiteral("cmdResults"));
  ASSERT_NE(results, nullptr);
  EXPECT_EQ(results->text(), QStringLiteral("Results..."));
  EXPECT_FALSE(results->isEnabled()) << "nothing to read yet";
  reports.AppendReport({"a report from another window"}, std::nullopt);
  EXPECT_TRUE(results->isEnabled());
  results->click();
  EXPECT_TRUE(viewer.isVisible());
}
