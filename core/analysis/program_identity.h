#pragma once
// The program's own texts: its title (the report's first line), the windows' title, the name of its
// saved-inputs file, the prompts of the eight worksheet fields (which double as the field names in
// messages) and the description shown at the top of the worksheet.

#include <array>
#include <string_view>

inline constexpr std::string_view ProgramTitle =
    "Quenlock.exe: Builds a regression equation from summary data and applies it to a case's "
    "scores";
// The title bars name the program as it runs here; the report's first line keeps the form above,
// since saved reports are compared and cited.
inline constexpr std::string_view kWindowTitle =
    "Quenlock: Builds a regression equation from summary data and applies it to a case's scores";
inline constexpr std::string_view DataFileName = "quenlock.txt";

// Fields 1-6 describe the control sample, 7 and 8 the case.
inline constexpr int NumFields = 8;

inline constexpr std::array<std::string_view, NumFields> kFieldPrompts = {
    "Mean for predictor variable (X) in sample used to build the equation:",
    "Standard deviation for predictor variable (X) in sample:",
    "Mean for the criterion variable (Y) in sample:",
    "Standard deviation for the criterion variable (Y) in sample:",
    "t value from a paired samples t-test comparing the X and Y means:",
    "Sample size:",
    "Case's score on the predictor (X) variable :",
    "Case's OBTAINED score on Y :",
};

// 1-based field numbers, as the worksheet and the messages count them.
inline constexpr int kFieldMeanX = 1;
inline constexpr int kFieldSdX = 2;
inline constexpr int kFieldMeanY = 3;
inline constexpr int kFieldSdY = 4;
inline constexpr int kFieldT = 5;
inline constexpr int kFieldN = 6;
inline constexpr int kFieldCaseX = 7;
inline constexpr int kFieldCaseY = 8;

inline constexpr std::string_view kNotesCaption = "User's Notes:";

// One paragraph, no line breaks: the worksheet's memo wraps it and ends it with the version and
// where the manual is. It says what the program does, and nothing about where its methods were
// published: the manual describes them.
inline constexpr std::string_view kDescription =
    "Quenlock compares one person (the case) with a control sample known only from its "
    "published summary statistics. "
    "This worksheet builds a (bivariate) regression equation from sample summary statistics "
    "(means and SDs of the predictor and criterion variables and t value from a paired samples "
    "t-test; the square root of F obtained from a repeated measures ANOVA can be entered in place "
    "of t) and applies it to an individual's data. "
    "It (a) reports the regression equation with its accompanying statistics (including the "
    "correlation between predictor and criterion), (b) tests whether there is a significant "
    "difference (one-tailed and two-tailed) between the case's obtained and predicted score, (c) "
    "provides a point and interval estimate of the effect size (z_OP) for the discrepancy between "
    "the obtained and predicted scores, and (d) provides point and interval estimates of the "
    "percentage of the control population that would exhibit a larger discrepancy.  "
    "Other analyses... asks whether one score is abnormally low or high, whether the difference "
    "between two scores on the same scale or on different scales is abnormal, and applies the "
    "regression when the correlation is known instead of t. "
    "Case series... analyses many cases against one control sample, and Samples... keeps control "
    "samples in a library. "
    "The command line quenlock-cli and the web page offer the same analyses.  "
    "The summary statistics entered by the user are saved to file and read back in to the "
    "program for use with additional individuals.  "
    "If you want to enter statistics to build a new equation then click on \"Clear Data\".";
