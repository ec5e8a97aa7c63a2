// The catalogue of the asset pack: every file below the program's folder with what it shows or says.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace assets {

/// The sounds made by synthesis rather than speech.
enum class Synth {
    Yes,          ///< a right answer, a won game
    No,           ///< a wrong answer, a lost game
    Beep,         ///< the prompt's stand-in while the voice is off
    Point,        ///< a page turn, a cleared sentence
    Next,         ///< on to the next item
    LessonJingle, ///< a lesson's entry
    TitleMusic,   ///< the title and the course menus
    IntroMusic,   ///< the start-up intro
    EndingMusic,  ///< the goodbye
    Bark,         ///< a small dog's two barks
    Pause,        ///< a short silence, for a blank among spoken syllables
};

enum class EntryKind { Picture, English, Japanese, Sound, Silent };

/// Who says an English recording. Each has a voice of its own; `Narrator` is the course's plain voice, in
/// which every word, sentence and prompt without a speaker is said. Mail, who leads into the word
/// recordings, speaks in it too.
enum class Speaker {
    Narrator,
    Mail,    ///< the cast's girl 1
    Bob,     ///< the cast's boy 1
    Lisa,    ///< the cast's girl 2
    Daniel,  ///< the cast's boy 2
    Hana,    ///< the cast's girl 3
    Hiroshi, ///< a boy of the conversations, not of the cast
    Clerk,   ///< the shop's clerk, a grown man
    First,   ///< the first speaker of a scene that is not the cast's
    Second,  ///< the second speaker of such a scene
};
/// Every speaker, for tests and tools.
inline constexpr Speaker kSpeakers[] = {Speaker::Narrator, Speaker::Mail,  Speaker::Bob,     Speaker::Lisa,
                                        Speaker::Daniel,   Speaker::Hana,  Speaker::Hiroshi, Speaker::Clerk,
                                        Speaker::First,    Speaker::Second};
/// "bob", "clerk", ...; "" for the narrator.
std::string_view speakerName(Speaker speaker);

struct Entry {
    std::string relPath; ///< canonical, as the screens name it: "\hako\tojiru.jpg"
    EntryKind kind = EntryKind::Picture;
    std::string artKey; ///< Picture
    int width = 0, height = 0;
    std::string text;                    ///< English, Japanese: what the recording says
    Speaker speaker = Speaker::Narrator; ///< English: who says it
    int withinMs = 0; ///< English, Japanese: the longest it may last, silent ends trimmed; 0 for as spoken
    Synth synth = Synth::Yes;

    /// Everything that decides the file's content; equal descriptions make equal files.
    std::string description() const;
    /// Where the file lies below the pack's folder: lower case, '/' separators ("hako/tojiru.jpg").
    std::string outputPath() const;
};

/// Each subsystem adds its files. A path given twice with the same description is kept once; with a
/// different one it is an error (std::invalid_argument), as are malformed paths and sizes.
class Catalogue {
  public:
    void picture(std::string_view relPath, std::string artKey, int width, int height);
    /// A button's plain face and its pressed face, named with "on" before the extension ("start.jpg",
    /// "starton.jpg"), drawn pressed.
    void buttonFaces(std::string_view plainPath, const std::string& artKey, int width, int height);
    void english(std::string_view relPath, std::string text, Speaker speaker = Speaker::Narrator);
    /// A recording that must be over within `ms` milliseconds of its start, as an opener that the next
    /// recording cuts off: its silent ends are trimmed and, where that is not enough, it is said faster.
    void englishWithin(std::string_view relPath, std::string text, Speaker speaker, int ms);
    void japanese(std::string_view relPath, std::string text);
    /// The same for a Japanese recording, as a syllable that the next one cuts off.
    void japaneseWithin(std::string_view relPath, std::string text, int ms);
    void sound(std::string_view relPath, Synth kind);
    /// A file that a screen plays on purpose to be silent: known to the catalogue, never made.
    void silent(std::string_view relPath);

    const std::vector<Entry>& entries() const { return entries_; }
    /// The entry of a path in any of the screens' spellings ("\\hako\hosi.jpg", "\abc\1.jpg "), or null.
    const Entry* find(std::string_view relPath) const;
    /// The same entry, where it must be there: a path not in the catalogue throws std::out_of_range.
    const Entry& at(std::string_view relPath) const;

  private:
    void add(Entry entry);
    std::vector<Entry> entries_;
    std::unordered_map<std::string, size_t> byOutputPath_;
};

} // namespace assets
