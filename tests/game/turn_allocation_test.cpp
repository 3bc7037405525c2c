// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A computer turn looks ahead in place on the one board and allocates nothing. This executable
// replaces the global operator new and delete with versions that count while armed. They pass on
// to malloc and free, which the sanitizer build intercepts, so the count works there as well.
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "board_fixture.h"
#include "game/computer_turn.h"

namespace {

bool gCounting = false;
long gAllocations = 0;

void* Allocate(std::size_t size) {
    if (gCounting) ++gAllocations;
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}

void* AllocateAligned(std::size_t size, std::align_val_t align) {
    if (gCounting) ++gAllocations;
    const auto a = static_cast<std::size_t>(align);
    // aligned_alloc wants the size to be a multiple of the alignment.
    if (void* p = std::aligned_alloc(a, (size + a - 1) / a * a)) return p;
    throw std::bad_alloc();
}

}  // namespace

void* operator new(std::size_t size) {
    return Allocate(size);
}
void* operator new[](std::size_t size) {
    return Allocate(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return Allocate(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept {
    return operator new(size, tag);
}
void* operator new(std::size_t size, std::align_val_t align) {
    return AllocateAligned(size, align);
}
void* operator new[](std::size_t size, std::align_val_t align) {
    return AllocateAligned(size, align);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}

namespace kelmora {
namespace {

// Counts the allocations made while `run` runs.
template <typename F>
long AllocationsDuring(F run) {
    gAllocations = 0;
    gCounting = true;
    run();
    gCounting = false;
    return gAllocations;
}

TEST(TurnAllocation, CounterSeesAllocations) {
    std::vector<int>* v = nullptr;
    EXPECT_EQ(AllocationsDuring([&v] { v = new std::vector<int>(100); }), 2);
    delete v;
}

TEST(TurnAllocation, ComputerTurnAllocatesNothing) {
    struct Case {
        const char* position;
        TurnResult result;
    };
    const Case cases[] = {
        {"6 8 4 4 0 | . . . h . . . .", TurnResult::ComputerMove},      // first move
        {"6 8 4 4 2 | c hh ch . c . . h", TurnResult::ComputerMove},    // every phase, Expert
        {"6 8 4 4 0 | h h h h h h . .", TurnResult::HumanWon},          // 48 codes
        {"6 8 4 4 0 | h h ccc h h ccc h .", TurnResult::ComputerMove},  // computer win
        {"3 3 4 4 0 | hch chc hch", TurnResult::NoMove},
        // Expert, 10 by 10, mid-game: the deeper tests run for many columns.
        {"10 10 4 4 2 | h h cchc ch hch h h chh cc cc", TurnResult::ComputerMove},
        {"10 10 4 4 2 | hhch c cchhch chc hh ccchh cc c hh hcch", TurnResult::ComputerMove},
        // 322 codes.
        {"10 10 7 4 2 | hhhhhhhhhh hhhhhhhhh hhhhhhhh hhhhhhh hhhhhhh hhhhhhh hhhhhhh hhhhhhh "
         "hhhhhhh hhhhhhh",
         TurnResult::HumanWon},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.position);
        probe::Position p = Position(c.position);
        TurnWork w;
        TurnOutcome outcome{};
        EXPECT_EQ(AllocationsDuring([&] { outcome = ComputerTurn(p.settings, p.state, w); }), 0);
        EXPECT_EQ(outcome.result, c.result);
    }
}

}  // namespace
}  // namespace kelmora
