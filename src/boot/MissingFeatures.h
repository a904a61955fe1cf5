#pragma once

namespace velkars {

class Notification;

// Answers a queued notification that belongs to a feature the game does not have. False for any other.
bool AnswerForMissingFeature(const Notification& note);

}  // namespace velkars
