#pragma once
// The program's own texts: its title (the report's first line), the windows' title, the name of its
// saved-inputs file, the prompts of the eight worksheet fields (which double as the field names in
// messages) and the description shown at the top of the worksheet.

#include <array>
#include <string_view>

inline constexpr std::string_view ProgramTitle =
    "Quenlock.exe: Builds a regression equation from summary data and applies it to a case's "
    "scores";
// The title bars name the program as it runs here; the report keeps its first line as it always
// was, since saved reports are compared and cited.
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

// One paragraph, no line breaks: the worksheet's memo wraps it and ends it with the version.
inline constexpr std::string_view kDescription =
    "This program (Quenlock) accompanies the paper by the method's authors that sets out how "
    "a regression equation built from the summary statistics of a control sample can be used to "
    "compare a single case's obtained score with the score predicted for it. "
    "It is an upgraded version of an earlier program by the same authors that applied such "
    "equations to single cases without estimates of effect size. "
    "The program builds a (bivariate) regression equation from sample summary statistics (means "
    "and SDs of the predictor and criterion variables and t value from a paired samples t-test). "
    "The equation is then applied to an individual's data.  "
    "(The command line quenlock-cli builds the equation when the correlation between the "
    "predictor and criterion variable is known; the present program provides a fall back option "
    "when the "
    "correlation is not reported; the square root of F obtained from a repeated measures ANOVA "
    "can be entered in place of t).  "
    "The program, (a) reports the regression equation with its accompanying statistics "
    "(including the correlation between predictor and criterion), (b) tests whether there is a "
    "significant difference (one-tailed and two-tailed) between the case's obtained and "
    "predicted score, (c) provides a point and interval estimate of the effect size (z_OP) for "
    "the discrepancy between the obtained and predicted scores (the earlier version of the "
    "program did not provide these results), and (d) provides a point and interval estimates of "
    "the percentage of the control population that would exhibit a larger discrepancy,  "
    "The summary statistics entered by the user are saved to file and read back in to the "
    "program for use with additional individuals.  "
    "If you want to enter statistics to build a new equation then click on \"Clear Data\".";
