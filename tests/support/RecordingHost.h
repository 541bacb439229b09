#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "conversion/ExceptionWordSet.h"
#include "run/RunHost.h"

// A run and naming host for tests: records what a user would have seen, in order, and answers
// the existing-output question from a script.
class RecordingHost final : public RunHost {
public:
    struct Message {
        std::string text;
        MessageIcon icon;
    };

    struct Note {
        std::string takenPath;
        NumberedBecause reason;
    };

    RecordingHost(std::string dosFolder, std::string dosPattern)
        : folder(std::move(dosFolder)), pattern(std::move(dosPattern)) {}

    std::string folder;
    std::string pattern;
    ExceptionWordSet words;
    std::deque<ExistingOutputAnswer> answers;
    // Called with each status text as it is set, before the run goes on.
    std::function<void(const std::string&)> onStatus;
    // Called with each pump, before the run goes on.
    std::function<void()> onPump;

    std::vector<std::string> statuses;
    std::vector<Message> messages;
    std::vector<std::string> asked;
    // With each question: why an overwrite would number the name instead, if it would.
    std::vector<std::optional<NumberedBecause>> notReplacedWhenAsked;
    std::vector<FileReport> reports;
    std::vector<Note> notes;
    std::vector<std::string> events;  // "beep", "message <text>", "ask <path>" in order
    int beeps = 0;
    int pumps = 0;
    int takes = 0;
    int shows = 0;

    void TakeControls() override { ++takes; }
    void ShowControls() override { ++shows; }
    std::string Folder() const override { return folder; }
    std::string Pattern() const override { return pattern; }
    void SetStatus(const std::string& text) override {
        statuses.push_back(text);
        if (onStatus)
            onStatus(text);
    }
    ExceptionWordSet& Words() override { return words; }
    void ShowMessage(const std::string& text, MessageIcon icon) override {
        messages.push_back({text, icon});
        events.push_back("message " + text);
    }
    void Beep() override {
        ++beeps;
        events.push_back("beep");
    }
    void PumpOneMessage() override {
        ++pumps;
        if (onPump)
            onPump();
    }
    void ReportFile(const FileReport& report) override { reports.push_back(report); }
    std::string ReasonWords(const std::error_code& code) const override { return code.message(); }
    std::string PathWords(const std::string& hostPath) const override { return hostPath; }
    void NoteNumbered(const std::string& takenPath, NumberedBecause reason) override {
        notes.push_back({takenPath, reason});
        events.push_back("numbered " + takenPath);
    }
    ExistingOutputAnswer AskExistingOutput(const std::string& takenPath,
                                           std::optional<NumberedBecause> notReplaced) override {
        asked.push_back(takenPath);
        notReplacedWhenAsked.push_back(notReplaced);
        events.push_back("ask " + takenPath);
        if (answers.empty()) {
            ADD_FAILURE() << "unexpected question about " << takenPath;
            return {};
        }
        ExistingOutputAnswer answer = answers.front();
        answers.pop_front();
        return answer;
    }
};
