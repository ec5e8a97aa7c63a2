// What each of the four lessons says: its answer subjects, notes and Japanese answers, sample rows as
// stored, and what holds for every row.
#include "lessons/sentences/tests/transformer_fixture.h"

#include <algorithm>

namespace zarnavel::testing {
namespace {

// Compares what the lesson screens show and play with fixed expectations, then checks rules that
// hold for every stored row. The screen tests go through the fixture: enter a lesson, choose a
// sentence, click a form or answer button, then read the labels and the played sounds. The
// expectations for answers and notes sit in two tables, each walked by one test. The last test
// opens no screen and reads the content tables directly.
class ContentTest : public TransformerFixture, public ::testing::Test {
  protected:
    /// A sentence's question, then its yes or no answer.
    void answer(std::string_view id, int k, bool yes) {
        enter(id);
        sentence(k);
        h.click("Image29");
        // Clearing after the question leaves only the answer's sound in the log, which lets the
        // caller compare the whole list of played files with one name.
        h.clearLog();
        h.click(yes ? "Image30" : "Image31");
    }
};

// One expected answer. The English, sound and Japanese must match exactly, while the note needs
// only to occur somewhere in the caption of Label4.
struct Answered {
    const char* english;
    const char* sound;
    const char* japanese;
    const char* note; ///< a part of the note that names who is asked about and how the answer goes
};
// A sentence, numbered from 1, with both of its answers. For example be1 sentence 14 is answered
// as "he": "Yes,he is." with sound 86 and "No,he is not." with sound 87.
struct SubjectCase {
    const char* lesson;
    int k;
    Answered yes, no;
};

// clang-format off
const SubjectCase kSubjectCases[] = {
    {"be1", 6, {"Yes,you are.", "\\be-2\\82.wav", "はい、そうです。", "（you are）"}, {"No,you are not.", "\\be-2\\83.wav", "いいえ、ちがいます。", "（you are not）"}},
    {"be1", 7, {"Yes,I am.", "\\be-2\\84.wav", "はい、そうです。", "（I am）"}, {"No,I am not.", "\\be-2\\85.wav", "いいえ、ちがいます。", "（I am not）"}},
    {"be1", 13, {"Yes,I am.", "\\be-2\\84.wav", "はい、そうです。", "（I am）"}, {"No,I am not.", "\\be-2\\85.wav", "いいえ、ちがいます。", "（I am not）"}},
    {"be1", 14, {"Yes,he is.", "\\be-2\\86.wav", "はい、そうです。", "（he is）"}, {"No,he is not.", "\\be-2\\87.wav", "いいえ、ちがいます。", "（he is not）"}},
    {"be1", 17, {"Yes,she is.", "\\be-2\\88.wav", "はい、そうです。", "（she is）"}, {"No,she is not.", "\\be-2\\89.wav", "いいえ、ちがいます。", "（she is not）"}},
    {"be1", 20, {"Yes,it is.", "\\be-2\\90.wav", "はい、そうです。", "「（もの）は～？」"}, {"No,it is not.", "\\be-2\\91.wav", "いいえ、ちがいます。", "「（もの）は～？」"}},
    {"be1", 22, {"Yes,she is.", "\\be-2\\88.wav", "はい、そうです。", "（she is）"}, {"No,she is not.", "\\be-2\\89.wav", "いいえ、ちがいます。", "（she is not）"}},
    {"be1", 23, {"Yes,he is.", "\\be-2\\86.wav", "はい、そうです。", "（he is）"}, {"No,he is not.", "\\be-2\\87.wav", "いいえ、ちがいます。", "（he is not）"}},
    {"be1", 24, {"Yes,she is.", "\\be-2\\88.wav", "はい、そうです。", "（she is）"}, {"No,she is not.", "\\be-2\\89.wav", "いいえ、ちがいます。", "（she is not）"}},
    {"be1", 26, {"Yes,he is.", "\\be-2\\86.wav", "はい、そうです。", "（he is）"}, {"No,he is not.", "\\be-2\\87.wav", "いいえ、ちがいます。", "（he is not）"}},
    {"be1", 27, {"Yes,it is.", "\\be-2\\90.wav", "はい、そうです。", "（it is）"}, {"No,it is not.", "\\be-2\\91.wav", "いいえ、ちがいます。", "（it is not）"}},
    {"be2", 21, {"Yes,it is.", "\\be-2\\90.wav", "はい、そうです。", "「もの(ひとつ)は～？」"}, {"No,it is not.", "\\be-2\\91.wav", "いいえ、ちがいます。", "「もの(ひとつ)は～？」"}},
    {"be2", 22, {"Yes,they are.", "\\be-2\\92.wav", "はい、そうです。", "（they are）"}, {"No,they are not.", "\\be-2\\93.wav", "いいえ、ちがいます。", "（they are not）"}},
    {"be2", 26, {"Yes,they are.", "\\be-2\\92.wav", "はい、そうです。", "（they are）"}, {"No,they are not.", "\\be-2\\93.wav", "いいえ、ちがいます。", "（they are not）"}},
    {"いっぱん1", 8, {"Yes,you do.", "\\ippan-2\\82.wav", "はい、たべます。", "「わたしは～？」"}, {"No,you don't.", "\\ippan-2\\83.wav", "いいえ、たべません。", "「わたしは～？」"}},
    {"いっぱん1", 9, {"Yes,I do.", "\\ippan-2\\84.wav", "はい、します。", "（I do）"}, {"No,I don't.", "\\ippan-2\\85.wav", "いいえ、しません。", "（I don't）"}},
    {"いっぱん1", 16, {"Yes,I do.", "\\ippan-2\\84.wav", "はい、たべます。", "（I do）"}, {"No,I don't.", "\\ippan-2\\85.wav", "いいえ、たべません。", "（I don't）"}},
    {"いっぱん1", 17, {"Yes,you do.", "\\ippan-2\\82.wav", "はい、します。", "「わたしたちは～？」"}, {"No,you don't.", "\\ippan-2\\83.wav", "いいえ、しません。", "「わたしたちは～？」"}},
    {"いっぱん1", 19, {"Yes,you do.", "\\ippan-2\\82.wav", "はい、いきます。", "「あなたたちは～する。」"}, {"No,you don't.", "\\ippan-2\\83.wav", "いいえ、いきません。", "「あなたたちは～しない。」"}},
    {"いっぱん1", 21, {"Yes,you do.", "\\ippan-2\\82.wav", "はい、はなします。", "「わたしたちは～？」"}, {"No,you don't.", "\\ippan-2\\83.wav", "いいえ、はなしません。", "「わたしたちは～？」"}},
    {"いっぱん1", 22, {"Yes,they do.", "\\ippan-2\\86.wav", "はい、します。", "（they do）"}, {"No,they don't.", "\\ippan-2\\87.wav", "いいえ、しません。", "（they don't）"}},
    {"いっぱん1", 26, {"Yes,they do.", "\\ippan-2\\86.wav", "はい、すきです。", "（they do）"}, {"No,they don't.", "\\ippan-2\\87.wav", "いいえ、すきではありません。", "（they don't）"}},
    {"いっぱん2", 4, {"Yes,she does.", "\\ippan-2\\90.wav", "はい、します。", "「はなは～？」"}, {"No,she doesn't.", "\\ippan-2\\91.wav", "いいえ、しません。", "「はなは～？」"}},
    {"いっぱん2", 5, {"Yes,he does.", "\\ippan-2\\88.wav", "はい、します。", "「ダニエルは～？」"}, {"No,he doesn't.", "\\ippan-2\\89.wav", "いいえ、しません。", "「ダニエルは～？」"}},
    {"いっぱん2", 7, {"Yes,he does.", "\\ippan-2\\88.wav", "はい、はなします。", "「ダニエルは～？」"}, {"No,he doesn't.", "\\ippan-2\\89.wav", "いいえ、はなしません。", "「ダニエルは～？」"}},
    {"いっぱん2", 8, {"Yes,she does.", "\\ippan-2\\90.wav", "はい、すきです。", "「メールは～？」"}, {"No,she doesn't.", "\\ippan-2\\91.wav", "いいえ、すきではありません。", "「メールは～？」"}},
    {"いっぱん2", 10, {"Yes,she does.", "\\ippan-2\\90.wav", "はい、みます。", "「メールは～？」"}, {"No,she doesn't.", "\\ippan-2\\91.wav", "いいえ、みません。", "「メールは～？」"}},
    {"いっぱん2", 11, {"Yes,he does.", "\\ippan-2\\88.wav", "はい、します。", "「ボブは～？」"}, {"No,he doesn't.", "\\ippan-2\\89.wav", "いいえ、しません。", "「ボブは～？」"}},
    {"いっぱん2", 15, {"Yes,he does.", "\\ippan-2\\88.wav", "はい、いきます。", "「ボブは～？」"}, {"No,he doesn't.", "\\ippan-2\\89.wav", "いいえ、いきません。", "「ボブは～？」"}},
    {"いっぱん2", 16, {"Yes,she does.", "\\ippan-2\\90.wav", "はい、すきです。", "「リサは～？」"}, {"No,she doesn't.", "\\ippan-2\\91.wav", "いいえ、すきではありません。", "「リサは～？」"}},
    {"いっぱん2", 20, {"Yes,she does.", "\\ippan-2\\90.wav", "はい、つくります。", "「わたしのおかあさんはは～？」"}, {"No,she doesn't.", "\\ippan-2\\91.wav", "いいえ、つくりません。", "「わたしのおかあさんはは～？」"}},
    {"いっぱん2", 21, {"Yes,he does.", "\\ippan-2\\88.wav", "はい、うんてんします。", "「あなたのおとうさんは～？」"}, {"No,he doesn't.", "\\ippan-2\\89.wav", "いいえ、うんてんしません。", "「あなたのおとうさんは～？」"}},
    {"いっぱん2", 22, {"Yes,she does.", "\\ippan-2\\90.wav", "はい、いきます。", "「はなのおねえさんは～？」"}, {"No,she doesn't.", "\\ippan-2\\91.wav", "いいえ、いきません。", "「はなのおねえさんは～？」"}},
    {"いっぱん2", 23, {"Yes,she does.", "\\ippan-2\\90.wav", "はい、およぎます。", "「かのじょは～？」"}, {"No,she doesn't.", "\\ippan-2\\91.wav", "いいえ、およぎません。", "「かのじょは～？」"}},
    {"いっぱん2", 24, {"Yes,he does.", "\\ippan-2\\88.wav", "はい、もっています。", "「そのせいと（おとこのこ）は～？」"}, {"No,he doesn't.", "\\ippan-2\\89.wav", "いいえ、もっていません。", "「そのせいと（おとこのこ）は～？」"}},
    {"いっぱん2", 26, {"Yes,he does.", "\\ippan-2\\88.wav", "はい、はなします。", "「わたしたちの（おとこの）せんせいは～？」"}, {"No,he doesn't.", "\\ippan-2\\89.wav", "いいえ、はなしません。", "「わたしたちの（おとこの）せんせいは～？」"}},
    {"いっぱん2", 27, {"Yes,he does.", "\\ippan-2\\88.wav", "はい、します。", "「かれは～？」"}, {"No,he doesn't.", "\\ippan-2\\89.wav", "いいえ、しません。", "「かれは～？」"}},
};
// clang-format on

TEST_F(ContentTest, EachSentenceIsAnsweredByItsSubjectWithItsJapaneseAnswerAndNote) {
    for (const SubjectCase& c : kSubjectCases) {
        for (bool yes : {true, false}) {
            const Answered& a = yes ? c.yes : c.no;
            SCOPED_TRACE(std::string(c.lesson) + " " + std::to_string(c.k) + (yes ? " yes" : " no"));
            // Each pass enters the lesson and asks the question again, so the No case does not
            // start from the screen the Yes answer left behind.
            answer(c.lesson, c.k, yes);
            EXPECT_EQ(h.caption("Label1"), a.english);
            // Comparing the whole list also fails when a second sound plays beside the answer.
            EXPECT_EQ(h.played(), (Strings{a.sound}));
            EXPECT_EQ(h.caption("Label3"), a.japanese);
            // The whole caption is printed on failure because the table holds only a part of it.
            EXPECT_NE(h.caption("Label4").find(a.note), std::string::npos) << h.caption("Label4");
            // Label5 must be visible after a No answer and hidden after a Yes answer.
            EXPECT_EQ(h.visible("Label5"), !yes);
        }
    }
}

// The complete caption of Label4 for each form of one sentence. An empty string is an expectation
// too: the label must then be empty, so it does not mean that the form goes unchecked.
struct NoteCase {
    const char* lesson;
    int k;
    const char* statement;
    const char* question;
    const char* negative;
};

// clang-format off
const NoteCase kNoteCases[] = {
    // The be-verb lessons: one note for every question and one for every negative.
    {"be1", 1, "", "きくとくは、am,is,are（～です。）をまえにもってくる。", "「～ではない」というときは、am,is,are（～です。）のあとに  \u3000「not」（～ではない。）をつける。"},
    {"be1", 27, "", "きくとくは、am,is,are（～です。）をまえにもってくる。", "「～ではない」というときは、am,is,are（～です。）のあとに  \u3000「not」（～ではない。）をつける。"},
    {"be2", 18, "", "きくとくは、am,is,are（～です。）をまえにもってくる。", "「～ではない」というときは、am,is,are（～です。）のあとに  \u3000「not」（～ではない。）をつける。"},
    {"be2", 19, "じかんをいうときは、「It」をつけるが、「それは」とやくさない。", "きくとくは、am,is,are（～です。）をまえにもってくる。", "「～ではない」というときは、am,is,are（～です。）のあとに  \u3000「not」（～ではない。）をつける。"},
    // The general-verb lessons: each form its own note, most of them empty.
    {"いっぱん1", 1, "「だれは」「どうする」「なにを」\u3000\u3000「どのように」のじゅんで。", "きくとくは、まえに「Do」をつける。", "「だれは」「どうする」のあいだに「don't」をいれると、「～ではない。」となる。"},
    {"いっぱん1", 2, "", "", ""},
    {"いっぱん1", 18, "", "", "「～ではない。」のときは、「very much」（とても）が、「あまり」にかわる。"},
    {"いっぱん2", 9, "hamburger（ハンバーガー）は、ふたついじょうあるので、sをつける。", "「～ますか。」ときくぶんのとき、some（いくらかの）は、any（いくらかの）にかわる。", "「～ません。」のとき、some（いくらかの）は、any（いくらかの）にかわる。"},
    {"いっぱん2", 15, "go（いく）は、sではなく、esをつける。", "Doesがあるから、goesのsをとる。とったものは、goにもどる。", ""},
    {"いっぱん2", 22, "", "Doesがあるからgoesのsをとる。とったものは、goにもどる。", "doesがあるからgoesのsをとる。とったものは、goにもどる。"},
};
// clang-format on

TEST_F(ContentTest, NotesAreFixedOnTheBeVerbLessonsAndTheRowsOwnOnTheGeneralVerbLessons) {
    for (const NoteCase& c : kNoteCases) {
        SCOPED_TRACE(std::string(c.lesson) + " " + std::to_string(c.k));
        enter(c.lesson);
        // Sentence 1 is preceded by sentence 2, and any other by sentence 1, so the sentence
        // chosen first always differs from the one under test.
        h.click("Image" + std::to_string(c.k == 1 ? 2 : 1)); // a note of another sentence to replace
        sentence(c.k);
        // Where the expected note is empty, this shows that the earlier sentence's note was
        // removed and not just left unreplaced.
        EXPECT_EQ(h.caption("Label4"), c.statement);
        h.click("Image29");
        EXPECT_EQ(h.caption("Label4"), c.question);
        // The Yes answer comes between the two question clicks, so the next check covers the way
        // back from an answer to its question.
        h.click("Image30");
        h.click("Image29");
        EXPECT_EQ(h.caption("Label4"), c.question) << "the question again after an answer";
        // The negative is reached straight from the question, without choosing the sentence again.
        h.click("Image32");
        EXPECT_EQ(h.caption("Label4"), c.negative);
        // Choosing the same sentence once more must bring back the statement's note in place of
        // the negative's.
        sentence(c.k);
        EXPECT_EQ(h.caption("Label4"), c.statement);
    }
}

TEST_F(ContentTest, LiteralsAreShownAsStoredWithTheirSpaces) {
    enter("いっぱん1");
    sentence(8);
    EXPECT_EQ(h.caption("Label1"), "I eat a hamburger.");
    h.click("Image29");
    // The two spaces after "I" belong to the stored question, while the statement above has one.
    EXPECT_EQ(h.caption("Label1"), "Do I  eat a hamburger?");
    sentence(13);
    EXPECT_EQ(h.caption("Label3"), "あなたは，がっこうへきます。");
    sentence(17);
    EXPECT_EQ(
        h.caption("Label2"),
        "わたしたちは\u3000\u3000する\u3000\u3000\u3000  \u3000やきゅうを\u3000\u3000    \u3000\u3000\u3000");
    sentence(26);
    // Only this word is looked for, so the spacing around it is left open here.
    EXPECT_NE(h.caption("Label2").find("おあかさんは"), std::string::npos);
    sentence(24);
    EXPECT_EQ(h.caption("Label1"), "They go to junior high school.");

    enter("be2");
    sentence(26);
    h.click("Image29");
    EXPECT_EQ(h.caption("Label1"), "Are I and you students?");
    h.click("Image30");
    EXPECT_EQ(h.caption("Label1"), "Yes,they are.");
    // This gloss mixes ordinary and full-width spaces, and both kinds count in the comparison.
    EXPECT_EQ(h.caption("Label2"), "はい\u3000  そられは\u3000 です");
    sentence(11);
    EXPECT_EQ(h.caption("Label1"), "That is your bird .");
    sentence(1);
    EXPECT_EQ(h.caption("Label2"),
              "\u3000\u3000\u3000これは\u3000\u3000です\u3000（ひとつの）ペン\u3000\u3000")
        << "leading and trailing runs kept";

    enter("いっぱん2");
    sentence(6);
    // The negative is clicked straight from the statement, so no question has to come first.
    h.click("Image32");
    EXPECT_EQ(h.caption("Label1"), "Daniel doesn't like playing baseball.");
    sentence(17);
    EXPECT_NE(h.caption("Label2").find("ＣＤ"), std::string::npos);
    sentence(1);
    EXPECT_EQ(h.caption("Label4"),
              "「はな」は、I(わたし) "
              ",You（あなた）いがいでひとりなので、「どうする」のplayにsをつけて、playsになる。");
}

// Checks every row of every lesson, including those that the sampled cases above do not name. The
// nested traces give the lesson id and the sentence number, so a failure points to one row.
TEST(ContentTables, EveryRowHoldsWhatItsFormNeeds) {
    for (const TransformerContent& lesson : transformerLessons()) {
        SCOPED_TRACE(lesson.id);
        // The kind of lesson is read from whether it has fixed notes, not from its id. A
        // general-verb lesson given fixed notes would therefore be held to the be-verb rules
        // below.
        const bool beVerbs = lesson.fixedNotes.has_value();
        for (size_t i = 0; i < 27; ++i) {
            // The tables are indexed from 0 but sentences are numbered from 1, so index 0 is
            // sentence 1 and index 26 is sentence 27. The group lookups below need k, the table
            // lookups i.
            const int k = static_cast<int>(i) + 1;
            SCOPED_TRACE(k);
            const SentenceForm &s = lesson.statements->at(i), &q = lesson.questions->at(i),
                               &n = lesson.negatives->at(i);
            for (const SentenceForm* f : {&s, &q, &n}) {
                // The range from space to tilde rejects tabs, curly quotes and every byte of a
                // multi-byte UTF-8 character. An empty line would pass here, but the checks of the
                // closing punctuation below reject it.
                EXPECT_TRUE(std::ranges::all_of(f->english, [](char c) { return c >= ' ' && c <= '~'; }))
                    << "English lines are plain ASCII: " << f->english;
                EXPECT_FALSE(f->gloss.empty());
                EXPECT_FALSE(f->translation.empty());
                // Runs of ordinary and full-width spaces are allowed in a gloss, while tabs and
                // line breaks are not.
                EXPECT_EQ(f->gloss.find_first_of("\t\n"), std::string_view::npos);
            }
            EXPECT_TRUE(s.english.ends_with('.'));
            EXPECT_TRUE(q.english.ends_with('?'));
            EXPECT_TRUE(n.english.ends_with('.'));
            EXPECT_NE(q.gloss.find(beVerbs ? "です" : "ますか"), std::string_view::npos);
            EXPECT_NE(n.gloss.find("ではない"), std::string_view::npos);
            // "n't" covers both "don't" and "doesn't", so one check serves all subjects of the
            // general-verb lessons.
            EXPECT_NE(n.english.find(beVerbs ? "not" : "n't"), std::string_view::npos);
            if (beVerbs) {
                // A note stored in a be-verb question or negative fails here. The statement's own
                // note is not restricted, as be2 sentence 19 has one.
                EXPECT_TRUE(q.note.empty() && n.note.empty()) << "the fixed notes stand in for them";
            }
            // The subject is used as an index into the lesson's answers: with three answers only
            // 0, 1 and 2 pass. A negative value becomes a huge size_t and fails as well.
            EXPECT_LT(static_cast<size_t>(lesson.subjects->at(i)), lesson.answers.size());
            // Each sentence has exactly one Japanese answer and at most one set of answer notes.
            auto groupsOf = [k](std::span<const SharedTexts> groups) {
                return std::ranges::count_if(groups, [k](const SharedTexts& g) { return g.has(k); });
            };
            // Without a fixed Japanese answer, a sentence found in no group counts 0 and one found
            // in two groups counts 2, and both fail. With a fixed answer, no group may claim the
            // sentence.
            EXPECT_EQ(groupsOf(lesson.japaneseBySentence), lesson.fixedJapanese ? 0 : 1);
            // Answer notes by sentence are all or nothing: a lesson has no groups at all, or its
            // groups cover each of the 27 sentences exactly once.
            EXPECT_EQ(groupsOf(lesson.answerNotesBySentence), lesson.answerNotesBySentence.empty() ? 0 : 1);
        }
        for (const AnswerSubject& subject : lesson.answers) {
            EXPECT_TRUE(subject.yes.english.starts_with("Yes,") && subject.no.english.starts_with("No,"));
            EXPECT_EQ(subject.yes.english.find(", "), std::string_view::npos) << "no space after the comma";
            // Answer notes come from one source only. The subject's Yes note must be empty when
            // the lesson has notes by sentence, and filled when it has none.
            EXPECT_EQ(subject.yes.note.empty(), !lesson.answerNotesBySentence.empty());
        }
    }
}

} // namespace
} // namespace zarnavel::testing
