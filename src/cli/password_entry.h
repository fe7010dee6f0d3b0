#pragma once
// Where kavrix-cli gets the password of a guarded note file: the first line of a password
// file, or the user's terminal with echo turned off.

#include <QByteArray>
#include <QString>
#include <optional>

namespace kavrix::cli {

// The longest entry read; the stored form holds at most 60 bytes, so anything longer is wrong
// anyway and only needs to stay wrong.
constexpr int MaxPasswordEntry = 1024;

// The first line of `path` without its line break (a pipe such as <(...) will do), or
// nullopt with `error` set when it could not be read. "-" is standard input: its first line,
// and nothing after it, from a pipe or file; a terminal is asked with echo off.
std::optional<QByteArray> readPasswordFile(const QString& path, QString& error);

// Shows `prompt` on the controlling terminal and reads one line from it without echo;
// nullopt when the process has no terminal. Echo comes back before it returns, and also when
// an interrupt or hang-up ends the program meanwhile.
std::optional<QByteArray> askPasswordAtTerminal(const QByteArray& prompt);

}  // namespace kavrix::cli
