#include "plugin/HostBlockSplitter.h"
#include "support/ParameterChanges.h"

#include <gmock/gmock.h>

namespace quarvel::test
{
namespace
{
using Point = std::tuple<Steinberg::Vst::ParamID, Steinberg::int32, double>;

/** Every point of every queue that the piece is shown, in order. */
std::vector<Point> pointsIn (ParameterWindow& window)
{
    std::vector<Point> points;

    for (Steinberg::int32 i = 0; i < window.getParameterCount(); ++i)
    {
        auto* queue = window.getParameterData (i);

        for (Steinberg::int32 point = 0; point < queue->getPointCount(); ++point)
        {
            Steinberg::int32 offset = 0;
            Steinberg::Vst::ParamValue value = 0.0;
            EXPECT_EQ (queue->getPoint (point, offset, value), Steinberg::kResultOk);
            points.emplace_back (queue->getParameterId(), offset, value);
        }
    }

    return points;
}
} // namespace

// A block of 2,500 samples, played in pieces of 1,024. What the host timed before the block belongs to its first piece,
// and what it timed at or past its end to the last sample of its last piece.
TEST (HostBlockSplitter, GivesEachPieceThePointsOfEachParameterThatFallInItCountedFromItsStart)
{
    ParameterChanges changes;

    for (const auto offset : { -5, 0, 1023, 1024, 2047, 2499, 2600 })
        changes.add (1, offset, offset / 10'000.0);

    changes.add (2, 1500, 0.5);

    struct Case
    {
        Piece piece;
        std::vector<Point> points;
    };

    const Case cases[] {
        { { .start = 0, .end = 1024, .isFirst = true, .isLast = false },
          { { 1, 0, -0.0005 }, { 1, 0, 0.0 }, { 1, 1023, 0.1023 } } },
        { { .start = 1024, .end = 2048, .isFirst = false, .isLast = false },
          { { 1, 0, 0.1024 }, { 1, 1023, 0.2047 }, { 2, 476, 0.5 } } },
        { { .start = 2048, .end = 2500, .isFirst = false, .isLast = true }, { { 1, 451, 0.2499 }, { 1, 451, 0.26 } } },
    };

    const auto window = std::make_unique<ParameterWindow>();

    for (const auto& c : cases)
    {
        window->show (&changes, c.piece);
        EXPECT_THAT (pointsIn (*window), testing::ElementsAreArray (c.points)) << "from " << c.piece.start;
    }
}
} // namespace quarvel::test
