#pragma once

// The program's own texts, in UTF-8, exactly as the user sees them (half-width katakana kept
// half-width).
namespace strings {

inline constexpr const char* kAppTitle = "Morvane for Windows";
inline constexpr const char* kDocumentName = "Morvan";
inline constexpr const char* kDocumentTypeName = "MORVAN ﾄﾞｷｭﾒﾝﾄ";
inline constexpr const char* kAllFilesFilter = "すべてのﾌｧｲﾙ (*.*)";
inline constexpr const char* kSaveAsTitle = "名前を付けて保存";
// The save dialog's kinds of entries in its details.
inline constexpr const char* kFolderKind = "ﾌｫﾙﾀﾞ";
inline constexpr const char* kFileKind = "ﾌｧｲﾙ";
inline constexpr const char* kRecentFilePlaceholder = "以前開いたファイル";
inline constexpr const char* kVersionText = "Morvane for Win16 ver.1.01";

// The run and output naming.
inline constexpr const char* kListFailed = "失敗しました(/_;)";
inline constexpr const char* kNoFiles = "処理するファイルがなかった(;_;)...";
inline constexpr const char* kRunFinished = "作業終了しました。";
inline constexpr const char* kInternalError = "アプリケーション内部エラー。";
inline constexpr const char* kOutputNotCreated = "出力先ファイルの作成に失敗しました。";
// After a run that skipped files or stopped early: the header, one line per file with the
// system's reason and what became of it, then the count (%d) of files not converted.
inline constexpr const char* kRunProblems = "変換できなかったファイルがあります(;_;)";
inline constexpr const char* kFileSkipped = "(読み飛ばしました)";
inline constexpr const char* kRunStoppedHere = "(ここで中止しました)";
inline constexpr const char* kNoPartialOutput = "(途中までの出力は残していません)";
inline constexpr const char* kMoreProblems = "ほか %d 件";
inline constexpr const char* kNotConverted = "変換されなかったファイル: %d 個";
// Followed by the name that the settings' [Decide] Hyphens gave.
inline constexpr const char* kUnknownHyphenForm = "知らないハイフンの種類です: ";
// Each followed by a line break and the reason.
inline constexpr const char* kNoDictionary = "辞書が使えませんでした(/_;)";
inline constexpr const char* kReportNotWritten = "ﾚﾎﾟｰﾄの書き込みに失敗しました。";

// The selection form.
inline constexpr const char* kStatusCorner = "処理状況表示コーナー";
inline constexpr const char* kFilesSelected = "%d 個のファイルが選択されています。";

// The existing-output dialog.
inline constexpr const char* kForbiddenExtension = "Incredible!! DO NOT USE THIS EXTENSION!!";
inline constexpr const char* kNoAnswer = "Error!!";

// The options dialog.
inline constexpr const char* kNothingToAdd = "追加するものが入力されていませんけど・・・";
inline constexpr const char* kAlreadyListed = "既に登録されているみたいです";
inline constexpr const char* kNothingToDelete = "削除するものが選択されていませんけど・・・";
// Each followed by a line break and the path of the file that was not saved.
inline constexpr const char* kWordListNotSaved = "単語リストの保存に失敗しました。";
inline constexpr const char* kSettingsNotSaved = "設定の保存に失敗しました。";

// The hyphen decisions. kNoReportYet, kReportUnreadable and kNotAReport are followed by a line
// break and the report's path (for an unreadable one, the path with the system's reason).
inline constexpr const char* kNoReportWanted =
    "ﾚﾎﾟｰﾄは作らない設定です。「判定のしかた」で変えられます";
inline constexpr const char* kNoReportYet = "ﾚﾎﾟｰﾄはまだないみたいです(;_;)";
inline constexpr const char* kReportUnreadable = "ﾚﾎﾟｰﾄが読めませんでした(/_;)";
inline constexpr const char* kNotAReport = "これはﾚﾎﾟｰﾄではないみたいです・・・";
inline constexpr const char* kReportNotAbsolute = "ﾚﾎﾟｰﾄの保存先は / から始まるﾊﾟｽでお願いします";

// The report window's words for the report file's column names and for the values of its
// decision, rule and sure columns, in the file's order; a value not listed is shown as the file
// has it.
struct ReportWord {
    const char* inFile;
    const char* shown;
};
inline constexpr ReportWord kReportColumns[] = {
    {"file", "ﾌｧｲﾙ"}, {"line", "行"},         {"decision", "判定"},      {"rule", "決め手"},
    {"sure", "自信"}, {"left", "行末の単語"}, {"right", "次の行の単語"}, {"result", "結果"},
};
inline constexpr const char* kJoin = "つなげる";
inline constexpr const char* kKeep = "ﾊｲﾌﾝを残す";
inline constexpr const char* kLeave = "そのまま";
inline constexpr const char* kDash = "ﾀﾞｯｼｭ";
inline constexpr ReportWord kReportDecisions[] = {
    {"join", kJoin},
    {"keep", kKeep},
    {"dash", kDash},
    {"leave", kLeave},
};
inline constexpr ReportWord kReportRules[] = {
    {"list", "単語ﾘｽﾄ"},
    {"filter", "いつものﾙｰﾙ"},
    {"dash", "ﾀﾞｯｼｭ"},
    {"lone", "単語でない"},
    {"end", "ﾌｧｲﾙや段落の終わり"},
    {"document", "ﾌｧｲﾙの中の単語"},
    {"folder", "ﾌｫﾙﾀﾞの中の単語"},
    {"both", "ﾌｧｲﾙとﾌｫﾙﾀﾞで食い違い"},
    {"dictionary", "ｽﾍﾟﾙ辞書"},
    {"capital", "大文字"},
    {"digit", "数字"},
    {"compound", "複合語"},
    {"pair", "ﾊｲﾌﾝが2つ"},
    {"prefix", "接頭辞"},
    {"suffix", "接尾辞"},
    {"half", "複合語の前半"},
    {"last", "複合語の後半"},
    {"term", "ﾌｫﾙﾀﾞの用語"},
    {"singular", "ﾌｫﾙﾀﾞの単数形"},
    {"plural", "ﾌｫﾙﾀﾞの複数形"},
    {"corpus", "ｺｰﾊﾟｽの中の単語"},
    {"camel", "ｺｰﾄﾞの識別子"},
    {"constant", "ｺｰﾄﾞの定数"},
    {"function", "関数の名前"},
    {"closed", "続けて書く接頭辞"},
    {"style", "ﾊｲﾌﾝを使わない文章"},
    {"short", "短い音節"},
    {"letter", "1文字だけの切れ端"},
    {"name", "人名や地名"},
    {"host", "ﾎｽﾄ名"},
    {"default", "決め手なし"},
    {"pattern", "分綴ﾊﾟﾀｰﾝ"},
    {"reviewed", "見直した判定"},
};
inline constexpr const char* kSure = "あり";
inline constexpr const char* kUnsure = "なし";
inline constexpr ReportWord kReportSure[] = {
    {"yes", kSure},
    {"no", kUnsure},
};

// The review of the last report: the columns of its own, the values it shows, and what it says.
inline constexpr const char* kColumnReviewed = "見直し";
inline constexpr const char* kColumnOutput = "出力のようす";
inline constexpr const char* kReviewedMark = "済";
// Where the output's line breaks, and where the text goes on beyond what is shown.
inline constexpr const char* kLineBreakMark = "↓";
inline constexpr const char* kMoreText = "…";
// The same two in Shift-JIS, for a text of that code.
inline constexpr const char* kLineBreakMarkShiftJis = "\x81\xab";
inline constexpr const char* kMoreTextShiftJis = "\x81\x63";
inline constexpr const char* kChosenMark = "→";
// The review's summary: the report's rows (%1), the unsure ones (%2), the rows answered (%d).
inline constexpr const char* kReviewSummary =
    "ﾊｲﾌﾝ %1 個、自信のない %2 個を上に。見直し済み %d 個";
inline constexpr const char* kNoRowChosen = "行が選ばれていませんけど・・・";
inline constexpr const char* kDashIsNoWord = "ﾀﾞｯｼｭは単語ﾘｽﾄに入れられません";
// %1 is the word added to the word list.
inline constexpr const char* kWordAdded = "「%1」を単語ﾘｽﾄに入れました。この語のﾊｲﾌﾝは残します";
// Each followed by a line break and the path with the system's reason.
inline constexpr const char* kReviewNotSaved = "見直した判定の保存に失敗しました。";
inline constexpr const char* kAnswersUnreadable = "前に見直した判定が読めませんでした(/_;)";
// %1 is the folder converted again, %2 the count of reviewed decisions it applied.
inline constexpr const char* kConvertedAgain = "%1 を見直した判定 %2 個で変換し直しました";
// %d rows whose text changed since the report, then one "FILE:LINE" a line.
inline constexpr const char* kDecidedAgain =
    "ﾌｧｲﾙが変わっていたので、見直した判定のうち %d 個は判定し直しました";

// The learned words: what the folder's own words always keep hyphenated.
inline constexpr const char* kColumnAdd = "追加";
inline constexpr const char* kColumnWord = "単語";
inline constexpr const char* kColumnLineEnds = "行末";
inline constexpr const char* kColumnKeptSeen = "ﾊｲﾌﾝつき";
inline constexpr const char* kColumnJoinedSeen = "つなげて";
inline constexpr const char* kColumnForms = "例";
inline constexpr const char* kAddIt = "する";
inline constexpr const char* kLeaveIt = "しない";
inline constexpr const char* kNoLearnedWords =
    "単語ﾘｽﾄに入れるとよさそうな単語は見つかりませんでした";
// %1 the files' count, %2 the proposals'.
inline constexpr const char* kLearnedSummary =
    "ﾌｧｲﾙ %1 個の中で、いつもﾊｲﾌﾝつきで書かれている単語が %2 個ありました";

// The shell and the framework's reports (%1 is the file's path).
inline constexpr const char* kHelpFailed = "ヘルプの起動に失敗しました。";
inline constexpr const char* kNoEmptyDocument = "空のドキュメント生成に失敗しました。";
inline constexpr const char* kFileNotFound =
    "%1\nこのファイルは見つかりません。\nパスとファイル名が正しいことを確認してから設定してください"
    "。";
inline constexpr const char* kSaveAccessDenied =
    "他のマシンがオープンしたか又は書き込み禁止のため、%1 へ書き込むことができません。";
inline constexpr const char* kOpenAccessDenied =
    "他のマシンがオープンしたため、%1 から読み込むことができません。";
inline constexpr const char* kDiskFull = "デスティネーション ディスクはいっぱいです。";
inline constexpr const char* kSaveIoError = "%1 へ書き込み中に予期しないエラーが発生しました。";
inline constexpr const char* kOpenIoError = "%1 から読み込み中に予期しないエラーが発生しました。";
inline constexpr const char* kSaveFailed = "ドキュメントの保存に失敗しました。";
inline constexpr const char* kOpenFailed = "ドキュメントのオープンに失敗しました。";

}  // namespace strings
