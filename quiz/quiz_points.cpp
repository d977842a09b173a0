#include "quiz/quiz_points.h"

#include <array>
#include <optional>
#include <span>

#include "quiz/form14.h"

namespace tarvolo {

namespace {

// One test of a points rule: a caption of Form14.Label4 and the caption written when it matches.
struct PointsTest {
    std::string_view tested;
    std::string_view written;
};

// The right answer to one question and its points rule: the tests run one after another, each
// reading the caption as the tests before it left it; `otherwise` is written when none matched.
// No number is kept: the points are nothing but the label's text.
struct RightAnswer {
    ControlRef box;
    int question;
    std::span<const PointsTest> tests;
    std::optional<std::string_view> otherwise;
};

constexpr PointsTest question2Tests[] = {{"1/5", "2/5"}};
// From the highest tested text down, so a caption just written never matches a later test.
constexpr PointsTest question3Tests[] = {{"2/5", "3/5"}, {"1/5", "2/5"}, {"0/5", "1/5"}};
constexpr PointsTest question4Tests[] = {{"3/5", "4/5"}, {"2/5", "3/5"}, {"1/5", "2/5"}, {"0/5", "1/5"}};
constexpr PointsTest question5Tests[] = {
    {"4/5", "5/5"}, {"3/5", "4/5"}, {"2/5", "3/5"}, {"1/5", "2/5"}, {"0/5", "1/5"}};

constexpr std::array<RightAnswer, 5> rightAnswers{{
    {Form14::Check2, 1, {}, "1/5"},
    {Form14::Check4, 2, question2Tests, "1/5"},
    {Form14::Check7, 3, question3Tests, std::nullopt},
    {Form14::Check12, 4, question4Tests, std::nullopt},
    {Form14::Check14, 5, question5Tests, std::nullopt},
}};

void applyPointsRule(WindowRegistry& r, const RightAnswer& answer) {
    bool matched = false;
    for (const PointsTest& test : answer.tests) {
        if (r.caption(Form14::Label4) == test.tested) {
            r.setCaption(Form14::Label4, test.written);
            matched = true;
        }
    }
    if (!matched && answer.otherwise)
        r.setCaption(Form14::Label4, *answer.otherwise);
}

}  // namespace

// The Click of every right answer: "Correct!", then one point up, then the next question.
void rightAnswerClick(WindowRegistry& r, ControlRef self) {
    const RightAnswer& answer = rowOf(rightAnswers, &RightAnswer::box, self);
    r.showMessage("Correct!");
    applyPointsRule(r, answer);
    Form14::advanceQuestion(r, answer.question);
}

}  // namespace tarvolo
