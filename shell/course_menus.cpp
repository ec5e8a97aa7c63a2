/*
 * Holds the eight course menus as constant data, from which CourseMenu builds its screens and
 * parentMenuOf finds the menu a lesson returns to. Within a table the names Image1 to Image19 are
 * each used once, for the back button, nine lesson buttons and nine markers; a name used twice
 * would give two controls the same handlers. The loops over the rows skip nothing, so all nine
 * entries of both arrays must be filled. The first table alone has a shortcut: its marker Image1
 * opens もの, which belongs to the second menu.
 */
#include "shell/course_menus.h"

namespace zarnavel {

namespace {

// clang-format off
constexpr MenuTable kAlphabet{
    .id = "アルファベット",
    .backColor = kWhite,
    .colours = {.border = {230, 40, 40},
                .outerLine = {255, 150, 30},
                .lettering = {250, 128, 114},
                .outline = {210, 30, 30},
                .marker = {230, 40, 40}},
    .backButton = "Image2",
    .stopWord = "Close",
    .lessons = {{
        {"Image3", {120, 184, 217, 65}, "おおもじ", "\\title\\1\\oomojion.jpg", "おおもじ"},
        {"Image4", {120, 288, 169, 65}, "こもじ", "\\title\\1\\komojion.jpg", "こもじ"},
        {"Image5", {120, 392, 299, 65}, "ABCのたんご", "\\title\\1\\tangoon.jpg", "abcもの"},
        {"Image6", {544, 184, 313, 65}, "おおもじトライ", "\\title\\1\\oomojitryon.jpg", "おおもじトライ"},
        {"Image7", {552, 288, 265, 65}, "こもじトライ", "\\title\\1\\komojitryon.jpg", "こもじトライ"},
        {"Image8", {544, 392, 393, 65}, "ABCのたんごトライ", "\\title\\1\\tangotryon.jpg", "abcものトライ"},
        {"Image9", {288, 600, 369, 65}, "ローマじ（ヘボンしき）", "\\title\\1\\ro-majion.jpg", "ローマじ"},
        {"Image10", {120, 496, 321, 65}, "おおもじをかこう", "\\title\\1\\oomojikakuon.jpg", "おおもじかく"},
        {"Image11", {544, 496, 321, 65}, "こもじをかこう", "\\title\\1\\komojikakuon.jpg", "こもじかく"},
    }},
    .markers = {{{"Image1", 48, 184}, {"Image12", 48, 496}, {"Image13", 472, 392}, {"Image14", 472, 288},
                 {"Image15", 472, 192}, {"Image16", 216, 600}, {"Image17", 480, 496}, {"Image18", 48, 384},
                 {"Image19", 48, 288}}},
    .shortcut = {.marker = "Image1", .opens = "もの"},
};

// Here Image1 is a lesson button and the back button is Image9, so a name's role must be read from
// its own table. Leaving out the shortcut keeps its marker name empty, and the constructor then
// adds no extra click. The もの button makes this menu the parent of that lesson, even when the
// learner came from アルファベット. Marker Image18 ends at 72 + 65 = 137, one pixel inside the button
// that starts at 136, so it relies on buttons being drawn in front.
constexpr MenuTable kWords1{
    .id = "word1",
    .backColor = kWhite,
    .colours = {.border = {40, 90, 220},
                .outerLine = {170, 200, 250},
                .lettering = {110, 180, 250},
                .outline = {30, 70, 200},
                .marker = {40, 90, 220}},
    .backButton = "Image9",
    .stopWord = "Close",
    .lessons = {{
        {"Image1", {144, 168, 233, 65}, "たべもの", "\\title\\2\\tabemonoon.jpg", "たべもの"},
        {"Image2", {136, 392, 299, 65}, "どうぶつ・ひと", "\\title\\2\\doubutuon.jpg", "どうぶつ"},
        {"Image3", {144, 288, 241, 65}, "もの", "\\title\\2\\monoon.jpg", "もの"},
        {"Image4", {592, 168, 267, 65}, "たべものトライ", "\\title\\2\\tabemonotryon.jpg", "たべものトライ"},
        {"Image5", {600, 400, 329, 65}, "どうぶつ・ひとトライ",
         "\\title\\2\\doubututryon.jpg", "どうぶつトライ"},
        {"Image6", {608, 288, 281, 65}, "ものトライ", "\\title\\2\\monotryon.jpg", "ものトライ"},
        {"Image7", {392, 624, 265, 65}, "おえかき", "\\title\\2\\oekakion.jpg", "おえかき"},
        {"Image10", {144, 504, 225, 65}, "これなあに？", "\\title\\2\\korenaanion.jpg", "これなに"},
        {"Image12", {608, 512, 201, 65}, "なにいろ？", "\\title\\2\\naniiroon.jpg", "なにいろ"},
    }},
    .markers = {{{"Image8", 72, 168}, {"Image11", 536, 512}, {"Image13", 528, 400}, {"Image14", 528, 288},
                 {"Image15", 528, 168}, {"Image16", 328, 624}, {"Image17", 72, 504}, {"Image18", 72, 392},
                 {"Image19", 72, 288}}},
};

// Rows follow the control names, not the places on the screen: the first one, Image3, sits in the
// right-hand column. Marker places are typed in rather than worked out from the buttons, so moving
// a button means moving its marker by hand. Most share their button's top, but Image15 is at 288
// beside a button at 280, and Image19 at 272 beside another at 280. The stop word is in lower case
// here and is passed on exactly as written.
constexpr MenuTable kPhrases{
    .id = "えいご",
    .backColor = kWhite,
    .colours = {.border = {60, 200, 40},
                .outerLine = {250, 230, 40},
                .lettering = {180, 230, 80},
                .outline = {40, 140, 40},
                .marker = {40, 160, 60}},
    .backButton = "Image1",
    .stopWord = "close",
    .lessons = {{
        {"Image3", {576, 280, 345, 65}, "はたあげゲーム", "\\title\\3\\hataageon.jpg", "はたあげ"},
        {"Image4", {360, 624, 273, 65}, "じこしょうかい", "\\title\\3\\jikosyoukaion.jpg", "じこしょうかい"},
        {"Image5", {144, 152, 249, 73}, "あいさつ", "\\title\\3\\aisatuon.jpg", "あいさつ"},
        {"Image6", {152, 392, 151, 61}, "～して。", "\\title\\3\\siteon.jpg", "しなさい"},
        {"Image7", {576, 392, 289, 65}, "～して。トライ", "\\title\\3\\sitetryon.jpg", "しなさいトライ"},
        {"Image8", {544, 160, 353, 65}, "あいさつトライ", "\\title\\3\\aisatutryon.jpg", "あいさつトライ"},
        {"Image9", {112, 280, 353, 65}, "はたあげせつめい",
         "\\title\\3\\hatasetumeion.jpg", "はたあげせつめい"},
        {"Image10", {152, 504, 217, 65}, "こたえる。", "\\title\\3\\kotaeruon.jpg", "こたえる"},
        {"Image11", {568, 504, 297, 65}, "こたえる。トライ",
         "\\title\\3\\kotaerutryon.jpg", "こたえるトライ"},
    }},
    .markers = {{{"Image2", 72, 152}, {"Image12", 288, 624}, {"Image13", 504, 504}, {"Image14", 504, 392},
                 {"Image15", 512, 288}, {"Image16", 480, 160}, {"Image17", 80, 504}, {"Image18", 80, 384},
                 {"Image19", 40, 272}}},
};

// The lettering is only drawn on the face, while the last field is the screen id that is opened
// and that parentMenuOf compares exactly. The two often differ: いまなんじ？ opens じかん, and かいものしよう
// opens かいもの. Rewording a label therefore leaves navigation alone, but changing an id must be
// matched by the screen that bears it.
constexpr MenuTable kNumbers{
    .id = "かず",
    .backColor = kWhite,
    .colours = {.border = {200, 150, 40},
                .outerLine = {255, 220, 190},
                .lettering = {250, 220, 40},
                .outline = {100, 60, 20},
                .marker = {150, 90, 40}},
    .backButton = "Image1",
    .stopWord = "close",
    .lessons = {{
        {"Image3", {152, 264, 329, 65}, "２５マスけいさん", "\\title\\4\\25masukeisanon.jpg", "ますけいさん"},
        {"Image4", {152, 152, 225, 65}, "すうじ", "\\title\\4\\suujion.jpg", "すうじ"},
        {"Image5", {600, 192, 281, 65}, "すうじトライ", "\\title\\4\\suujitryon.jpg", "すうじトライ"},
        {"Image6", {600, 328, 241, 65}, "いくつのもの", "\\title\\4\\ikutumonoon.jpg", "いくつ"},
        {"Image7", {160, 376, 305, 65}, "かいものしよう", "\\title\\4\\kaimonosiyouon.jpg", "かいもの"},
        {"Image8", {160, 592, 249, 65}, "いまなんじ？", "\\title\\4\\imananjion.jpg", "じかん"},
        {"Image9", {592, 568, 257, 65}, "じかんトライ", "\\title\\4\\jikantryon.jpg", "じかんトライ"},
        {"Image10", {160, 480, 225, 65}, "これいくつ？", "\\title\\4\\koreikutuon.jpg", "これいくつ"},
        {"Image11", {592, 456, 305, 65}, "これいくつ？トライ",
         "\\title\\4\\koreikututryon.jpg", "これいくつトライ"},
    }},
    .markers = {{{"Image2", 80, 152}, {"Image12", 520, 568}, {"Image13", 520, 456}, {"Image14", 528, 328},
                 {"Image15", 528, 192}, {"Image16", 88, 592}, {"Image17", 88, 480}, {"Image18", 88, 376},
                 {"Image19", 80, 264}}},
};

// The empty stop word belongs to the lesson buttons alone; the back button still sends the "Close"
// fixed in the CourseMenu constructor. Labels and ids part here too: つづりトライ opens かく, and the
// circled ① and ② of the labels are plain digits in the ids たんご1トライ and たんご2トライ.
constexpr MenuTable kWords2{
    .id = "word2",
    .backColor = kWhite,
    .colours = {.border = {250, 210, 20},
                .outerLine = {255, 150, 30},
                .lettering = {255, 225, 60},
                .outline = {220, 170, 0},
                .marker = {250, 210, 20}},
    .backButton = "Image1",
    .stopWord = "",
    .lessons = {{
        {"Image3", {120, 176, 313, 73}, "ようび・つき・きせつ", "\\title\\5\\youbion.jpg", "ようび"},
        {"Image4", {536, 176, 393, 73}, "ようび・つき・きせつトライ",
         "\\title\\5\\youbitryon.jpg", "ようびトライ"},
        {"Image5", {128, 400, 161, 65}, "どうする", "\\title\\5\\dousuruon.jpg", "どうする"},
        {"Image6", {120, 288, 385, 65}, "だれは・なには・です", "\\title\\5\\nanihaon.jpg", "なにが"},
        {"Image7", {624, 600, 241, 65}, "つづりトライ", "\\title\\5\\tudurion.jpg", "かく"},
        {"Image8", {576, 376, 305, 65}, "たんご①トライ", "\\title\\5\\1tryon.jpg", "たんご1トライ"},
        {"Image9", {576, 472, 305, 65}, "たんご②トライ", "\\title\\5\\2tryon.jpg", "たんご2トライ"},
        {"Image10", {128, 616, 321, 65}, "どのように・そのた", "\\title\\5\\sonotaon.jpg", "そのた"},
        {"Image11", {128, 504, 209, 65}, "もの・こと", "\\title\\5\\kotoon.jpg", "こと"},
    }},
    .markers = {{{"Image2", 48, 176}, {"Image12", 552, 600}, {"Image13", 504, 472}, {"Image14", 504, 376},
                 {"Image15", 464, 176}, {"Image16", 56, 616}, {"Image17", 56, 504}, {"Image18", 56, 400},
                 {"Image19", 48, 288}}},
};

// This id is also written as the parent of the drill yesnoトライ in kDrills, so the two must change
// together. The pressed faces of the four トライ buttons are numbered 1on to 4on in an order of their
// own: 3on is Yes/No and 4on is かいわトライ, though their controls are Image7 and Image9. That is why
// each row spells out its file instead of having it built from the control or the label.
constexpr MenuTable kBeVerbs{
    .id = "ビーどうし",
    .backColor = kWindowBackground,
    .colours = {.border = {245, 130, 180},
                .outerLine = {255, 210, 225},
                .lettering = {255, 180, 210},
                .outline = {230, 90, 150},
                .marker = {245, 130, 180}},
    .backButton = "Image1",
    .stopWord = "close",
    .lessons = {{
        {"Image3", {128, 264, 470, 69}, "「…」は「…」です①", "\\title\\6\\be1on.jpg", "be1"},
        {"Image4", {712, 264, 193, 65}, "①トライ", "\\title\\6\\1on.jpg", "be1トライ"},
        {"Image5", {128, 384, 473, 65}, "「…」は「…」です②", "\\title\\6\\be2on.jpg", "be2"},
        {"Image6", {712, 376, 193, 65}, "②トライ", "\\title\\6\\2on.jpg", "be2トライ"},
        {"Image7", {128, 608, 313, 65}, "Yes/Noトライ", "\\title\\6\\3on.jpg", "yesnoトライ"},
        {"Image8", {136, 496, 169, 65}, "かいわ", "\\title\\6\\kaiwaon.jpg", "かいわ"},
        {"Image9", {544, 504, 313, 65}, "かいわトライ", "\\title\\6\\4on.jpg", "しつもん"},
        {"Image10", {584, 608, 281, 65}, "ぶんをつくろう", "\\title\\6\\bunon.jpg", "ビーかく"},
        {"Image11", {128, 152, 201, 65}, "せつめい", "\\title\\6\\setumeion.jpg", "ビーせつめい"},
    }},
    .markers = {{{"Image2", 56, 152}, {"Image12", 512, 608}, {"Image13", 472, 504}, {"Image14", 640, 376},
                 {"Image15", 640, 264}, {"Image16", 56, 608}, {"Image17", 56, 496}, {"Image18", 56, 384},
                 {"Image19", 56, 264}}},
};

// Several labels repeat those of ビーどうし, but each must open an id of its own, such as かいわ2 for かいわ.
// parentMenuOf returns the first menu with a matching id, so a plain かいわ here would send the
// learner back to ビーどうし, which comes earlier in kMenus. Every marker stands 72 pixels left of its
// button on the same top, which leaves a gap of 72 - 65 = 7.
constexpr MenuTable kGeneralVerbs{
    .id = "いっぱんどうし",
    .backColor = kWindowBackground,
    .colours = {.border = {128, 128, 0},
                .outerLine = {200, 240, 200},
                .lettering = {140, 220, 120},
                .outline = {30, 140, 50},
                .marker = {30, 160, 70}},
    .backButton = "Image1",
    .stopWord = "close",
    .lessons = {{
        {"Image3", {112, 272, 561, 65}, "だれは・どうする・なにを・どのように①",
         "\\title\\7\\ippan1on.jpg", "いっぱん1"},
        {"Image4", {112, 376, 561, 65}, "だれは・どうする・なにを・どのように②",
         "\\title\\7\\ippan2on.jpg", "いっぱん2"},
        {"Image5", {776, 272, 151, 69}, "①トライ", "\\title\\7\\1tryon.jpg", "いっぱん1トライ"},
        {"Image6", {776, 376, 145, 65}, "②トライ", "\\title\\7\\2tryon.jpg", "いっぱん2トライ"},
        {"Image7", {184, 480, 169, 65}, "かいわ", "\\title\\7\\kaiwaon.jpg", "かいわ2"},
        {"Image8", {584, 592, 305, 65}, "ぶんをつくろう", "\\title\\7\\bunon.jpg", "いっぱんかく"},
        {"Image9", {184, 592, 273, 65}, "Yes/Noトライ", "\\title\\7\\ystryon.jpg", "yesnoいっぱんトライ"},
        {"Image10", {176, 160, 201, 65}, "せつめい", "\\title\\7\\setumeion.jpg", "いっぱんせつめい"},
        {"Image11", {520, 480, 273, 65}, "かいわトライ", "\\title\\7\\kaiwatryon.jpg", "しつもん2"},
    }},
    .markers = {{{"Image2", 104, 160}, {"Image12", 512, 592}, {"Image13", 112, 592}, {"Image14", 112, 480},
                 {"Image15", 448, 480}, {"Image16", 704, 376}, {"Image17", 704, 272}, {"Image18", 40, 376},
                 {"Image19", 40, 272}}},
};

// wh2 comes before wh1 because the rows follow the control names, Image7 before Image10, and the
// order has no effect on which lesson opens. Two markers reach one pixel into their buttons:
// Image16 ends at 48 + 65 = 113 where its button starts at 112, and Image18 at 713 against 712.
constexpr MenuTable kWhQuestions{
    .id = "なにどこ",
    .backColor = kWindowBackground,
    .colours = {.border = {150, 150, 240},
                .outerLine = {0, 200, 230},
                .lettering = {160, 240, 250},
                .outline = {40, 90, 220},
                .marker = {0, 190, 220}},
    .backButton = "Image1",
    .stopWord = "close",
    .lessons = {{
        {"Image3", {680, 400, 249, 65}, "ぶんをつくろう", "\\title\\8\\bunon.jpg", "なにどこかく"},
        {"Image4", {144, 152, 209, 65}, "せつめい", "\\title\\8\\setumeion.jpg", "なにどこせつめい"},
        {"Image5", {680, 312, 233, 65}, "こたえるトライ", "\\title\\8\\kotaeruon.jpg", "whこたえる"},
        {"Image6", {448, 200, 161, 65}, "かいわ", "\\title\\8\\kaiwaon.jpg", "かいわ3"},
        {"Image7", {120, 512, 553, 65}, "だれ・だれの・どっち・どのように", "\\title\\8\\dareon.jpg", "wh2"},
        // Three pressed faces of this menu do not follow the "on" naming.
        {"Image8", {120, 616, 689, 65}, "だれ・だれの・どっち・どのように トライ",
         "\\title\\8\\8.jpg", "wh2トライ"},
        {"Image9", {712, 192, 217, 65}, "かいわトライ", "\\title\\8\\kon.jpg", "しつもん3"},
        {"Image10", {120, 288, 281, 65}, "なに・どこ・いつ", "\\title\\8\\nanion.jpg", "wh1"},
        {"Image11", {112, 384, 409, 65}, "なに・どこ・いつ トライ", "\\title\\8\\11.jpg", "wh1トライ"},
    }},
    .markers = {{{"Image2", 72, 144}, {"Image12", 608, 400}, {"Image13", 608, 304}, {"Image14", 48, 616},
                 {"Image15", 48, 512}, {"Image16", 48, 384}, {"Image17", 48, 288}, {"Image18", 648, 192},
                 {"Image19", 376, 200}}},
};

// The order is the title's course order, and menu n keeps its pressed faces in the folder
// \title\n\: かず is entry 3 and uses \title\4\. Reordering the array would change what the title
// opens but not those paths. The entries are copies of the tables above, yet their string views
// still point at the same literals.
constexpr std::array<MenuTable, 8> kMenus{kAlphabet, kWords1,  kPhrases,      kNumbers,
                                          kWords2,   kBeVerbs, kGeneralVerbs, kWhQuestions};

// clang-format on

} // namespace

// Returns a reference to the one static array, so a CourseMenu built from an entry can keep its
// reference, and its handlers theirs to single rows, for the whole run.
const std::array<MenuTable, 8>& courseMenus() {
    return kMenus;
}

} // namespace zarnavel
