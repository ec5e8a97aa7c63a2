// こたえる: 27 short-reply buttons; a click plays the reply, writes it large and flaps the mouth once per
// beat.
#pragma once

#include "lessons/charts/star_press.h"
#include "lessons/picture/mouth_flap.h"

namespace zarnavel {

class ShortReplyBoard : public StarPressScreen {
  public:
    ShortReplyBoard();
    ScreenDesign design() const override;
    void load() override;

  private:
    void playReply(int n);

    int replyBeats = 0;
    int mouthFrame = 0;
    MouthFlap mouth;
};

} // namespace zarnavel
