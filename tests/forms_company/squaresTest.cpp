/*
 * Tests the squares<company_square> container, which places cards in columns or rows when painted,
 * hit-tests them, and keeps or forgets their sizes on reset. Each test adds cells with AddSquare
 * and gives each one a FixedCard through SetCard. Calling Paint on a recording page is what
 * measures and places the cards, so no cell has a position before the first Paint. FixedCard
 * reports one fixed size and counts its Measure calls in a counter the fixture owns.
 */
#include "forms/company/squares.h"

#include <gtest/gtest.h>

#include "forms/company/company_square.h"
#include "platform/gdi/PageRecorder.h"
#include "platform/gdi/TextMeasurer.h"

namespace {

// A card of a fixed size that counts its measuring and drawing.
class FixedCard : public base_draw_square {
public:
  FixedCard(company_square* owner, SquareSize size, int* measured) : base_draw_square(owner), m_size(size), m_measured(measured) {}
  int Prepare() override { return 1; }
  int Measure(platform::gdi::Canvas&, SquareSize& size) override {
    ++*m_measured;
    size = m_size;
    // A zero width returns 1 instead of 2. The layout then skips the card: it is not drawn and
    // takes no room, as the visibility test shows.
    return m_size.cx > 0 ? 2 : 1;
  }
  void Draw(CMappedDC&, int32_t, int32_t, int) override { ++drawn; }
  bool OnClick(wxWindow*, const wxPoint&) override { return false; }
  // The sum shows that all four numbers reach the card in one call: 1, 2, 3 and 4 give 10.
  int Notify(int32_t first, int32_t second, int32_t third, int32_t fourth) override {
    return first + second + third + fourth;
  }
  const wxCursor& GetCursor(const wxPoint&) override { return m_cursor; }
  int drawn = 0;

private:
  SquareSize m_size;
  int* m_measured;
  wxCursor m_cursor;
};

class SquaresTest : public ::testing::Test {
protected:
  FixedCard* Add(SquareSize size) {
    company_square* cell = m_cards.AddSquare();
    // The cell is created first so the card can have it as owner. The card then moves into the
    // cell, and the returned raw pointer stays usable for reading drawn.
    auto card = std::make_unique<FixedCard>(cell, size, &m_measured);
    FixedCard* added = card.get();
    cell->SetCard(std::move(card));
    return added;
  }
  void Paint(platform::gdi::Rect visible = {0, 0, 2000, 2000}) { m_cards.Paint(m_page, visible); }
  std::pair<int32_t, int32_t> Position(int id) {
    const company_square* cell = m_cards.Find(id);
    return {cell->x, cell->y};
  }

  // Declared before m_page, which is built with a reference to it, so the measurer is constructed
  // first.
  platform::gdi::FixedTextMeasurer m_measurer;
  platform::gdi::PageRecorder m_page{platform::gdi::DeviceMetrics{}, m_measurer};
  squares<company_square> m_cards;
  int m_measured = 0;
};

TEST_F(SquaresTest, SevenCardsStandInColumnsOfThreeThreeAndOne) {
  m_cards.SetLayoutMode(0, 3);
  // Each column is 250 wide and holds three cards. The first column's cards sit at y 0, 100 and
  // 100+80=180, so its bottom is 180+120=300. Three columns give a right edge of 750.
  const int32_t heights[] = {100, 80, 120, 90, 90, 90, 70};
  for (int32_t height : heights) Add({250, height});
  Paint();
  using P = std::pair<int32_t, int32_t>;
  EXPECT_EQ(Position(1), P(0, 0));
  EXPECT_EQ(Position(2), P(0, 100));
  EXPECT_EQ(Position(3), P(0, 180));
  EXPECT_EQ(Position(4), P(250, 0));
  EXPECT_EQ(Position(5), P(250, 90));
  EXPECT_EQ(Position(6), P(250, 180));
  EXPECT_EQ(Position(7), P(500, 0));
  EXPECT_EQ(m_cards.GetExtent().right, 750);
  EXPECT_EQ(m_cards.GetExtent().bottom, 300);
}

TEST_F(SquaresTest, RowModeWrapsToANewRowBelowTheTallestCard) {
  // Two cards per row. The third card starts a new row at y 140, the taller of 100 and 140.
  m_cards.SetLayoutMode(1, 2);
  Add({250, 100});
  Add({250, 140});
  Add({250, 60});
  Paint();
  using P = std::pair<int32_t, int32_t>;
  EXPECT_EQ(Position(1), P(0, 0));
  EXPECT_EQ(Position(2), P(250, 0));
  EXPECT_EQ(Position(3), P(0, 140));
}

TEST_F(SquaresTest, HitsOnlyInsideTheTwentyPixelMargin) {
  m_cards.SetLayoutMode(0, 3);
  Add({250, 100});
  Add({250, 100});
  EXPECT_EQ(m_cards.HitTest(30, 30), 0);  // nothing is placed before the first paint
  Paint();
  // A 250 by 100 card at 0,0 hits only from 20 to 229 across and 20 to 79 down. The second card,
  // at y 100, hits from y 120.
  EXPECT_EQ(m_cards.HitTest(20, 20), 1);
  EXPECT_EQ(m_cards.HitTest(19, 50), 0);
  EXPECT_EQ(m_cards.HitTest(229, 79), 1);
  EXPECT_EQ(m_cards.HitTest(230, 50), 0);
  EXPECT_EQ(m_cards.HitTest(100, 90), 0);  // the margin between two cards
  EXPECT_EQ(m_cards.HitTest(100, 125), 2);
}

TEST_F(SquaresTest, ResetLayoutKeepsSizesAtLevelTwoAndMeasuresAgainAtZero) {
  m_cards.SetLayoutMode(0, 3);
  Add({250, 100});
  Add({250, 100});
  Paint();
  EXPECT_EQ(m_measured, 2);
  // Level 2 drops the positions but keeps the sizes, so the next Paint calls no Measure. Level 0
  // drops the sizes too, so both cards are measured again and the count goes from 2 to 4.
  m_cards.ResetLayout(2);
  EXPECT_EQ(m_cards.HitTest(50, 50), 0);  // positions forgotten
  Paint();
  EXPECT_EQ(m_measured, 2);
  EXPECT_EQ(m_cards.HitTest(50, 50), 1);
  m_cards.ResetLayout(0);
  Paint();
  EXPECT_EQ(m_measured, 4);
}

TEST_F(SquaresTest, OnlyVisibleCardsAreDrawnAndUnmeasurableOnesAreSkipped) {
  // One card per column. The zero-width card takes no column, so the third card stands at x 250,
  // outside the first painted area.
  m_cards.SetLayoutMode(0, 1);
  FixedCard* first = Add({250, 100});
  FixedCard* broken = Add({0, 0});
  FixedCard* second = Add({250, 100});
  Paint({0, 0, 200, 300});
  EXPECT_EQ(first->drawn, 1);
  EXPECT_EQ(broken->drawn, 0);
  EXPECT_EQ(second->drawn, 0);  // a column to the right, out of sight
  EXPECT_EQ(m_cards.Find(3)->x, 250);
  Paint({200, 0, 600, 300});
  EXPECT_EQ(second->drawn, 1);
}

TEST_F(SquaresTest, ClearDropsTheCellsButNeverReusesIds) {
  Add({250, 100});
  Add({250, 100});
  m_cards.Clear();
  EXPECT_EQ(m_cards.Count(), 0u);
  EXPECT_EQ(m_cards.AddSquare()->id, 3);
}

}  // namespace

// The cell passes the four-number call on to its card; without a card, and
// for a cell of its own, the answer is 0.
TEST_F(SquaresTest, TheFourNumberCallReachesTheCard) {
  Add({250, 100});
  EXPECT_EQ(m_cards.Find(1)->Notify(1, 2, 3, 4), 10);
  company_square bare;
  EXPECT_EQ(bare.Notify(1, 2, 3, 4), 0);
  bare.Update();  // nothing to do, nothing changed
  EXPECT_EQ(bare.state, 0);
}

// Clearing empties the side maps with the cells and keeps the window of the
// last paint and the id counter.
TEST_F(SquaresTest, ClearEmptiesTheSideMapsAndKeepsTheWindow) {
  wxWindow* const window = reinterpret_cast<wxWindow*>(0x1000);  // never used, only kept
  EXPECT_EQ(m_cards.GetWindow(), nullptr);
  m_cards.SetWindow(window);
  Add({250, 100});
  m_cards.GetSideMap(0)[1] = 5;
  m_cards.GetSideMap(1)[2] = 6;
  m_cards.Clear();
  EXPECT_TRUE(m_cards.GetSideMap(0).empty());
  EXPECT_TRUE(m_cards.GetSideMap(1).empty());
  EXPECT_EQ(m_cards.Count(), 0u);
  EXPECT_EQ(m_cards.GetWindow(), window);
  // Only one id was handed out, so the next id is 2 even after Clear.
  EXPECT_EQ(m_cards.AddSquare()->id, 2);
}
