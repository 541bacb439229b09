#pragma once

#include <cerrno>

// The window's words for the system's common errors, as the C library's Japanese catalogue
// words them, so that a machine without that catalogue shows them the same.
namespace strings {

struct SystemReason {
    int error;
    const char* text;
};

inline constexpr SystemReason kSystemReasons[] = {
    {ENOENT, "そのようなファイルやディレクトリはありません"},
    {EACCES, "許可がありません"},
    {EPERM, "許可されていない操作です"},
    {ENOSPC, "デバイスに空き領域がありません"},
    {EIO, "入力/出力エラーです"},
    {EEXIST, "ファイルが存在します"},
    {ENOTDIR, "ディレクトリではありません"},
    {EISDIR, "ディレクトリです"},
    {EROFS, "読み込み専用ファイルシステムです"},
    {EDQUOT, "ディスク使用量制限を超過しました"},
    {EFBIG, "ファイルが大きすぎます"},
    {EMFILE, "ファイルを開きすぎです"},
    {ENFILE, "システム中のファイルを開きすぎです"},
    {ENAMETOOLONG, "ファイル名が長すぎます"},
    {ELOOP, "シンボリックリンクの階層が多すぎます"},
    {EBUSY, "デバイスもしくはリソースがビジー状態です"},
    {EXDEV, "無効なクロスデバイスリンクです"},
    {EINVAL, "無効な引数です"},
    {ETXTBSY, "テキストファイルがビジー状態です"},
    {ENXIO, "そのようなデバイスやアドレスはありません"},
    {ENODEV, "そのようなデバイスはありません"},
    {EAGAIN, "リソースが一時的に利用できません"},
    {ENOMEM, "メモリを確保できません"},
    {ENOTEMPTY, "ディレクトリは空ではありません"},
};

// The run's own reasons and refusals.
inline constexpr const char* kReasonNoSuchFile = "ファイルが見つかりません";
inline constexpr const char* kReasonNoFreeName = "出力先の名前が .000 から .999 まで使われています";
inline constexpr const char* kReasonNoDrive = "出力先がどのドライブにもありません";
inline constexpr const char* kReasonNotDosName = "名前に \\ があるので、DOS の名前になりません";
inline constexpr const char* kReasonNotAFile = "普通のファイルではありません";
inline constexpr const char* kReasonTooLarge = "ファイルが大きすぎます";
inline constexpr const char* kReasonListedInput = "変換する入力ファイルです";
inline constexpr const char* kReasonWriteProtected = "書き込み禁止です";
// Followed by the system's error number, where no words are known for it.
inline constexpr const char* kReasonUnknown = "エラー番号 ";

}  // namespace strings
