#include <string>
#include <string_view>

#include "tarvik/dictionary.h"
#include "tarvik/grammar.h"
#include "tarvik/term_text.h"
#include "tarvik/tests/recorded_backend.h"
#include "text/cp1251.h"

namespace {

using namespace tarvik;

// The words of a phrase written with single blanks (UTF-8), as Windows-1251.
slist words(std::string_view phrase) {
    slist out;
    // s below is a view into bytes, so the converted text needs a name that outlives the loop. The
    // words in out are copies and survive the return.
    const std::string bytes = cp1251::to_cp1251(phrase);
    std::string_view s = bytes;
    while (!s.empty()) {
        // For "он она" the first blank is at 2, giving "он" and the rest "она". The next search
        // finds none, so substr takes the whole rest and s becomes empty. Two blanks in a row
        // would give an empty word; an empty phrase gives an empty list.
        const std::size_t blank = s.find(' ');
        out.emplace_back(s.substr(0, blank));
        s = blank == std::string_view::npos ? std::string_view() : s.substr(blank + 1);
    }
    return out;
}

// In the raw literal \n stays a backslash and an n, as the transcript shows a line feed inside
// quotes. The real line feed that ends the transcript line comes from the second literal.
constexpr std::string_view rejection =
    R"(pane "Синтаксис предложения некорректен. \nНажмите Enter для продолжения...\n")"
    "\n";

class grammar : public recorded_backend {
protected:
    void SetUp() override {
        recorded_backend::SetUp();
        clear_database();
        // Loading after the clearing leaves each word in the store once.
        assert_database();
    }
    void TearDown() override {
        clear_database();
        recorded_backend::TearDown();
    }
};

TEST_F(grammar, accepts_and_rejects_as_the_phrase_shapes_say) {
    struct row {
        std::string_view phrase;
        std::string_view tree;  // empty: rejected
    };
    const row rows[] = {
        {"он задает время",
         R"(sentence(subject_phrase([],pronoun("он")),predicate_phrase(verb("задает"),noun("время"))))"},
        {"монитор задает время",
         R"(sentence(subject_phrase([],noun("монитор")),predicate_phrase(verb("задает"),noun("время"))))"},
        {"задает время", R"(sentence(homog_subject_phrase([]),predicate_phrase(verb("задает"),noun("время"))))"},
        {"не задает время",
         R"(sentence(homog_subject_phrase([]),predicate_phrase(predicate(particle("не"),verb("задает")),noun("время"))))"},
        {"монитор телевизор использует напряжение",
         R"(sentence(homog_subject_phrase([noun("монитор"),noun("телевизор")]),predicate_phrase(verb("использует"),noun("напряжение"))))"},
        {"монитор он задает время",
         R"(sentence(homog_subject_phrase([noun("монитор"),pronoun("он")]),predicate_phrase(verb("задает"),noun("время"))))"},
        {"аналоговая микросхема регулирует напряжение",
         R"(sentence(subject_phrase([adjective("аналоговая")],noun("микросхема")),predicate_phrase(verb("регулирует"),noun("напряжение"))))"},
        {"работающий регулируемый стабилизатор стабилизирует напряжение",
         R"(sentence(subject_phrase([participle("работающий"),adjective("регулируемый")],noun("стабилизатор")),predicate_phrase(verb("стабилизирует"),noun("напряжение"))))"},
        {"работающий он не задает время",
         R"(sentence(subject_phrase([participle("работающий")],pronoun("он")),predicate_phrase(predicate(particle("не"),verb("задает")),noun("время"))))"},
        {"он не регулирует она",
         R"(sentence(subject_phrase([],pronoun("он")),predicate_phrase(predicate(particle("не"),verb("регулирует")),pronoun("она"))))"},
        {"время задает время",
         R"(sentence(subject_phrase([],noun("время")),predicate_phrase(verb("задает"),noun("время"))))"},
        // Beyond the examples: two pronouns, and attributes before a pronoun
        // with a pronoun object.
        {"он она задает время",
         R"(sentence(homog_subject_phrase([pronoun("он"),pronoun("она")]),predicate_phrase(verb("задает"),noun("время"))))"},
        {"аналоговая она регулирует он",
         R"(sentence(subject_phrase([adjective("аналоговая")],pronoun("она")),predicate_phrase(verb("регулирует"),pronoun("он"))))"},

        {"", ""},
        {"он", ""},
        {"задает", ""},
        {"он задает", ""},
        {"не задает", ""},
        {"аналоговая задает время", ""},
        {"регулируемый монитор телевизор использует напряжение", ""},
        {"он задает время время", ""},
        {"задает не время", ""},
        {"не он задает время", ""},
        {"монитор телевизор", ""},
        {"аналоговая регулируемый", ""},
        // The predicate group is exactly the last two or three words: after a
        // subject group or none, one word more leaves no predicate group, and
        // no word may be dropped to make one.
        {"задает время время", ""},
        {"он не задает время время", ""},
        {"не задает время время", ""},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.phrase);
        const slist list = words(r.phrase);  // the tree refers to its words
        const std::optional<sentence_tree> tree = sentex(list);
        if (r.tree.empty()) {
            EXPECT_FALSE(tree);
            EXPECT_EQ(shown(), rejection);
        } else {
            ASSERT_TRUE(tree);
            EXPECT_EQ(cp1251::from_cp1251(term_text(*tree)), r.tree);
            EXPECT_EQ(shown(), "");  // the search itself writes nothing
        }
    }
}

TEST_F(grammar, rejects_everything_on_an_empty_dictionary) {
    // The phrase is the first one accepted in the table above, so its rejection here can only come
    // from the missing words.
    clear_database();
    const slist list = words("он задает время");
    EXPECT_FALSE(sentex(list));
    // The parser reports the syntax rejection alone; it shows no box about an unknown word.
    EXPECT_EQ(shown(), rejection);
}

}  // namespace
