// いっぱん2トライ: the general-verb sentences of one person, each as a statement, a question and a negative
// (the Japanese choice, then the English prompt). Every character counts.
#pragma once

#include "lessons/hill_race/race_kinds.h"

namespace zarnavel::race {

// clang-format off
inline constexpr SentenceRaceRows kIppan2{{
    {{{"はなは、ほうかご　ピアノをひきます。", "Hana plays the piano after school."}, {"はなは、ほうかご　ピアノをひきますか。", "Does Hana play the piano after school?"}, {"はなは、ほうかご　ピアノをひきません。", "Hana doesn't play the piano after school."}}},
    {{{"はなは、ピアノをひくことがすきです。", "Hana likes playing the piano."}, {"はなは、ピアノをひくことがすきですか。", "Does Hana like playing the piano?"}, {"はなは、ピアノをひくことがすきではありません。", "Hana doesn't like playing the piano."}}},
    {{{"はなは、ふたりのしまいがいます。", "Hana has two sisters."}, {"はなは、ふたりのしまいがいますか。", "Does Hana have two sisters?"}, {"はなは、ふたりのしまいがいません。", "Hana doesn't have two sisters."}}},
    {{{"はなは、まいにち　えいごをべんきょうします。", "Hana studies English every day."}, {"はなは、まいにち　えいごをべんきょうしますか。", "Does Hana study English every day?"}, {"はなは、まいにち　えいごをべんきょうしません。", "Hana doesn't study English every day."}}},
    {{{"ダニエルは、やきゅうをします。", "Daniel plays baseball."}, {"ダニエルは、やきゅうをしますか。", "Does Daniel play baseball?"}, {"ダニエルは、やきゅうをしません。", "Daniel doesn't play baseball."}}},
    {{{"ダニエルは、やきゅうをすることがすきです。", "Daniel likes playing baseball."}, {"ダニエルは、やきゅうをすることがすきですか。", "Does Daniel like playing baseball?"}, {"ダニエルは、やきゅうをすることがすきではありません。", "Daniel doesn't like playing baseball."}}},
    {{{"ダニエルは、えいごをはなします。", "Daniel speaks English."}, {"ダニエルは、えいごをはなしますか。", "Does Daniel speak English?"}, {"ダニエルは、えいごをはなしません。", "Daniel doesn't speak English."}}},
    {{{"メールは、りょうりがすきです。", "Mail likes cooking."}, {"メールは、りょうりがすきですか。", "Does Mail like cooking?"}, {"メールは、りょうりがすきではありません。", "Mail doesn't like cooking."}}},
    {{{"メールは、いくつかのハンバーガーをつくります。", "Mail makes some hamburgers."}, {"メールは、いくつかのハンバーガーをつくりますか。", "Does Mail make any hamburgers?"}, {"メールは、ひとつもハンバーガーをつくりません。", "Mail doesn't make any hamburgers."}}},
    {{{"メールは、えいがをみます。", "Mail watches the movie."}, {"メールは、えいがをみますか。", "Does Mail watch the movie?"}, {"メールは、えいがをみません。", "Mail doesn't watch the movie."}}},
    {{{"ボブは、サッカーをします。", "Bob plays soccer."}, {"ボブは、サッカーをしますか。", "Does Bob play soccer?"}, {"ボブは、サッカーをしません。", "Bob doesn't play soccer."}}},
    {{{"ボブは、たべものがすきです。", "Bob likes foods."}, {"ボブは、たべものがすきですか。", "Does Bob like foods?"}, {"ボブは、たべものがすきではありません。", "Bob doesn't like foods."}}},
    {{{"ボブは、キャンディーがすきです。", "Bob likes candies."}, {"ボブは、キャンディーがすきですか。", "Does Bob like candies?"}, {"ボブは、キャンディーがすきではありません。", "Bob doesn't like candies."}}},
    {{{"ボブは、りんごをたべます。", "Bob eats an apple."}, {"ボブは、りんごをたべますか。", "Does Bob eat an apple?"}, {"ボブは、りんごをたべません。", "Bob doesn't eat an apple."}}},
    {{{"ボブは、たべものやへいきます。", "Bob goes to foods shop."}, {"ボブは、たべものやへいきますか。", "Does Bob go to foods shop?"}, {"ボブは、たべものやへいきません。", "Bob doesn't go to foods shop."}}},
    {{{"リサは、おんがくがすきです。", "Lisa likes music."}, {"リサは、おんがくがすきですか。", "Does Lisa like music?"}, {"リサは、おんがくがすきではありません。", "Lisa doesn't like music."}}},
    {{{"リサは、まいにちＣＤをききます。", "Lisa listens to CDs every day."}, {"リサは、まいにちＣＤをききますか。", "Does Lisa listen to CDs every day?"}, {"リサは、まいにちＣＤをききません。", "Lisa doesn't listen to CDs every day."}}},
    {{{"リサは、バイオリンをひきます。", "Lisa plays the violin."}, {"リサは、バイオリンをひきますか。", "Does Lisa play the violin?"}, {"リサは、バイオリンをひきません。", "Lisa doesn't play the violin."}}},
    {{{"リサは、がっこうへいきます。", "Lisa goes to school."}, {"リサは、がっこうへいきますか。", "Does Lisa go to school?"}, {"リサは、がっこうへいきません。", "Lisa doesn't go to school."}}},
    {{{"わたしのおかあさんは、ひるごはんをつくります。", "My mother makes lunch."}, {"わたしのおかあさんは、ひるごはんをつくりますか。", "Does my mother make lunch?"}, {"わたしのおかあさんは、ひるごはんをつくりません。", "My mother doesn't make lunch."}}},
    {{{"あなたのおとうさんは、くるまをうんてんします。", "Your father drives the car."}, {"あなたのおとうさんは、くるまをうんてんしますか。", "Does your father drive the car?"}, {"あなたのおとうさんは、くるまをうんてんしません。", "Your father doesn't drive the car."}}},
    {{{"はなのおねえさんは、スイミングスクールへいきます。", "Hana's sister goes to swimming school."}, {"はなのおねえさんは、スイミングスクールへいきますか。", "Does Hana's sister go to swimming school?"}, {"はなのおねえさんは、スイミングスクールへいきません。", "Hana's sister doesn't go to swimming school."}}},
    {{{"かのじょは、およぎます。", "She swims."}, {"かのじょは、およぎますか。", "Does she swim?"}, {"かのじょは、およぎません。", "She doesn't swim."}}},
    {{{"せいとは、ボールをもっています。", "The student has a ball."}, {"せいとは、ボールをもっていますか。", "Does the student have a ball?"}, {"せいとは、ボールをもっていません。", "The student doesn't have a ball."}}},
    {{{"かれは、ダニエルといっしょに　やきゅうをします。", "He plays baseball with Daniel."}, {"かれは、ダニエルといっしょに　やきゅうをしますか。", "Does he play baseball with Daniel?"}, {"かれは、ダニエルといっしょに　やきゅうをしません。", "He doesn't play baseball with Daniel."}}},
    {{{"わたしたちのせんせいは、がっこうで　えいごをはなします。", "Our teacher speaks English at school."}, {"わたしたちのせんせいは、がっこうで　えいごをはなしますか。", "Does our teacher speak English at school?"}, {"わたしたちのせんせいは、がっこうで　えいごをはなしません。", "Our teacher doesn't speak English at school."}}},
    {{{"かれは、ギターをひきます。", "He plays the guitar."}, {"かれは、ギターをひきますか。", "Does he play the guitar?"}, {"かれは、ギターをひきません。", "He doesn't play the guitar."}}},
}};
// clang-format on

} // namespace zarnavel::race
