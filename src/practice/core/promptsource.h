// SPDX-FileCopyrightText: 2026 The chordmap developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The one interface behind which each drill mode chooses its prompts.
#pragma once

namespace chordmap {

// What a prompt source did with an answer.
struct SourceNote {
    bool unlocked = false; // Learn: a new target unlocked
    bool wordDone = false; // Words: the answer finished a word
};

// Where the prompts of one mode come from: Learn draws among the unlocked
// targets, Review takes the due ones, Words spells words. The drill asks
// for each prompt and scores every answer itself, then tells the source.
class PromptSource {
public:
    virtual ~PromptSource() = default;

    // The target to prompt next, as an index into the drill's targets; -1
    // when there is none (nothing due, no word).
    virtual int next() = 0;
    // The answer to the prompt of `targetIndex` has been scored.
    virtual SourceNote answered(int targetIndex) = 0;
    // Whether the prompt on screen follows the one before as typing does,
    // so that the time between them is a transition worth recording.
    virtual bool followsPrevious() const { return true; }
    // Whether answers are reviews, rated and scheduled by FSRS.
    virtual bool schedulesReviews() const { return false; }
};

} // namespace chordmap
