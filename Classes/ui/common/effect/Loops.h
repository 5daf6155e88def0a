// Endless animations that outlive a pause. Covering a screen stops all its actions; these go on when it is back.
#pragma once

namespace stage {
class Action;
class Node;
}  // namespace stage

namespace kit {

// Repeats the round on the node for ever, in place of an earlier loop. Each round must end where it began.
void runLoop(stage::Node* node, stage::Action* round);
// Leaves the node as it is at that moment. `stopAllActions` does not end a loop.
void stopLoop(stage::Node* node);

// A round that fades out and in again, each in this many seconds.
stage::Action* fadeOutAndIn(float seconds);

}  // namespace kit
