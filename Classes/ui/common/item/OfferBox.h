// A question that names a price, such as the stamina offer. It stays up across a retry while the fetched state may
// have changed the price or taken the offer away, so the box keeps the asker that made its question: once the state
// has come, the controller asks every open box again, and each says what its OK will charge now, or closes.
#pragma once

#include "ui/common/MsgNotify.h"

namespace offer_box {

using Question = MsgNotify::Question;
// An asker may be called after its screen has gone, so it reads only the model and what it holds itself.
using Asker = MsgNotify::Asker;

// Opens a box with the question that `asker` makes now, if any.
void ask(Asker asker);
// Each open box made by an asker asks again where it stands, or closes when its offer is gone.
void askOpenBoxesAgain();

}  // namespace offer_box
