// いっぱん1トライ: the general-verb sentences of I, you, we and they, each as a statement, a question and a
// negative (the Japanese choice, then the English prompt). Every character counts.
#pragma once

#include "lessons/hill_race/race_kinds.h"

namespace zarnavel::race {

// clang-format off
inline constexpr SentenceRaceRows kIppan1{{
    {{{"わたしは、ほうかご　やきゅうをします。", "I play baseball after school."}, {"わたしは、ほうかご　やきゅうをしますか。", "Do I play baseball after school?"}, {"わたしは、ほうかご　やきゅうをしません。", "I don't play baseball after school."}}},
    {{{"わたしは、りょうりがすきです。", "I like cooking."}, {"わたしは、りょうりがすきですか。", "Do I like cooking?"}, {"わたしは、りょうりがすきではありません。", "I don't like cooking."}}},
    {{{"わたしは、ピアノをもっています。", "I have a piano."}, {"わたしは、ピアノをもっていますか。", "Do I have a piano?"}, {"わたしは、ピアノをもっていません。", "I don't have a piano."}}},
    {{{"わたしは、どようびに　がっこうへいきます。", "I go to school on Saturdays."}, {"わたしは、どようびに　がっこうへいきますか。", "Do I go to school on Saturdays?"}, {"わたしは、どようびに　がっこうへいきません。", "I don't go to school on Saturdays."}}},
    {{{"わたしは、こうえんへきます。", "I come to the park."}, {"わたしは、こうえんへきますか。", "Do I come to the park?"}, {"わたしは、こうえんへきません。", "I don't come to the park."}}},
    {{{"わたしは、まいにち　えいごをべんきょうします。", "I study English every day."}, {"わたしは、まいにち　えいごをべんきょうしますか。", "Do I study English every day?"}, {"わたしは、まいにち　えいごをべんきょうしません。", "I don't study English every day."}}},
    {{{"わたしは、にほんごをはなします。", "I speak Japanese."}, {"わたしは、にほんごをはなしますか。", "Do I speak Japanese?"}, {"わたしは、にほんごをはなしません。", "I don't speak Japanese."}}},
    {{{"わたしは、ハンバーガーをたべます。", "I eat a hamburger."}, {"わたしは、ハンバーガーをたべますか。", "Do I  eat a hamburger?"}, {"わたしは、ハンバーガーをたべません。", "I don't eat a hamburger."}}},
    {{{"あなたは、ほうかご　テニスをします。", "You play tennis after school."}, {"あなたは、ほうかご　テニスをしますか。", "Do you play tennis after school?"}, {"あなたは、ほうかご　テニスをしません。", "You don't play tennis after school."}}},
    {{{"あなたは、きんようびに　あるくことが　すきです。", "You like walking on Fridays."}, {"あなたは、きんようびに　あるくことが　すきですか。", "Do you like walking on Fridays?"}, {"あなたは、きんようびに　あるくことが　すきではありません。", "You don't like walking on Fridays."}}},
    {{{"あなたは、たくさんのボールをもっています。", "You have many balls."}, {"あなたは、たくさんのボールをもっていますか。", "Do you have many balls?"}, {"あなたは、たくさんのボールをもっていません。", "You don't have many balls."}}},
    {{{"あなたは、こうえんへいきます。", "You go to the park."}, {"あなたは、こうえんへいきますか。", "Do you go to the park?"}, {"あなたは、こうえんへいきません。", "You don't go to the park."}}},
    {{{"あなたは，がっこうへきます。", "You come to school."}, {"あなたは，がっこうへきますか。", "Do you come to school?"}, {"あなたは，がっこうへきません。", "You don't come to school."}}},
    {{{"あなたは、まいにち　さんすうをべんきょうします。", "You study math every day."}, {"あなたは、まいにち　さんすうをべんきょうしますか。", "Do you study math every day?"}, {"あなたは、まいにち　さんすうをべんきょうしません。", "You don't study math every day."}}},
    {{{"あなたは、えいごをはなします。", "You speak English."}, {"あなたは、えいごをはなしますか。", "Do you speak English?"}, {"あなたは、えいごをはなしません。", "You don't speak English."}}},
    {{{"あなたは、まいにち　パンとごはんをたべます。", "You eat bread and rice every day."}, {"あなたは、まいにち　パンとごはんをたべますか。", "Do you eat bread and rice every day?"}, {"あなたは、まいにち　パンとごはんをたべません。", "You don't eat bread and rice every day."}}},
    {{{"わたしたちは、やきゅうをします。", "We play baseball."}, {"わたしたちは、やきゅうをしますか。", "Do we play baseball?"}, {"わたしたちは、やきゅうをしません。", "We don't play baseball."}}},
    {{{"わたしたちは、サッカーが　とてもすきです。", "We like soccer very much."}, {"わたしたちは、サッカーが　とてもすきですか。", "Do we like soccer very much?"}, {"わたしたちは、サッカーが　あまりすきではありません。", "We don't like soccer very much."}}},
    {{{"わたしたちは、はなのいえへいきます。", "We go to Hana's house."}, {"わたしたちは、はなのいえへいきますか。", "Do we go to Hana's house?"}, {"わたしたちは、はなのいえへいきません。", "We don't go to Hana's house."}}},
    {{{"わたしたちは、えいごをべんきょうします。", "We study English."}, {"わたしたちは、えいごをべんきょうしますか。", "Do we study English?"}, {"わたしたちは、えいごをべんきょうしません。", "We don't study English."}}},
    {{{"わたしたちは、えいごをはなします。", "We speak English."}, {"わたしたちは、えいごをはなしますか。", "Do we speak English?"}, {"わたしたちは、えいごをはなしません。", "We don't speak English."}}},
    {{{"かれらは、ほうかご　ピアノをひきます。", "They play the piano after school."}, {"かれらは、ほうかご　ピアノをひきますか。", "Do they play the piano after school?"}, {"かれらは、ほうかご　ピアノをひきません。", "They don't play the piano after school."}}},
    {{{"かれらは、ねこがすきです。", "They like cats."}, {"かれらは、ねこがすきではありますか。", "Do they like cats?"}, {"かれらは、ねこがすきではありません。", "They don't like cats."}}},
    {{{"かれらは、ちゅうがっこうへ　いきます。", "They go to junior high school."}, {"かれらは、ちゅうがっこうへ　いきますか。", "Do they go to junior high school?"}, {"かれらは、ちゅうがっこうへ　いきません。", "They don't go to junior high school."}}},
    {{{"ボブとダニエルは、わたしのいえへ　きます。", "Bob and Daniel come to my house."}, {"ボブとダニエルは、わたしのいえへ　きますか。", "Do Bob and Daniel come to my house?"}, {"ボブとダニエルは、わたしのいえへ　きません。", "Bob and Daniel don't come to my house."}}},
    {{{"わたしのおとうさんと　おかあさんは、テレビをみることが　すきです。", "My father and mother like watching TV."}, {"わたしのおとうさんと　おかあさんは、テレビをみることが　すきですか。", "Do my father and mother like watching TV?"}, {"わたしのおとうさんと　おかあさんは、テレビをみることが　すきではありません。", "My father and mother don't like watching TV."}}},
    {{{"そのせいとたちは、さんすうをべんきょうします。", "The students study math."}, {"そのせいとたちは、さんすうをべんきょうしますか。", "Do the students study math?"}, {"そのせいとたちは、さんすうをべんきょうしません。", "The students don't study math."}}},
}};
// clang-format on

} // namespace zarnavel::race
