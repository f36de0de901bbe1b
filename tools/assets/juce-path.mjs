// Writes an outline in the binary format of juce::Path::loadPathFromData, always for the non-zero winding rule:
// a path keeps its holes that way when it is added to another one.
import { PathKit } from "./svg.mjs";

const stepsPerCurve = 16;
const mix = ([ax, ay], [bx, by], t) => [ax + (bx - ax) * t, ay + (by - ay) * t];

// A contour is a list of segments; a segment is its 2, 3 or 4 Bezier points, the start included.
function toContours(commands) {
    const contours = [];
    let position;

    for (const [verb, ...values] of commands) {
        if (verb === PathKit.CLOSE_VERB) continue;
        let points = [0, 2, 4].filter((i) => i + 1 < values.length).map((i) => values.slice(i, i + 2));

        if (verb === PathKit.CONIC_VERB) {
            const [control, end] = points;
            const reach = (4 * values[4]) / (3 * (1 + values[4]));
            points = [mix(position, control, reach), mix(end, control, reach), end];
        }

        if (verb === PathKit.MOVE_VERB) contours.push([]);
        else contours.at(-1).push([position, ...points]);
        position = points.at(-1);
    }
    return contours.filter((contour) => contour.length > 0);
}

const pointAt = (points, t) =>
    points.length === 1 ? points[0] : pointAt(points.slice(1).map((point, i) => mix(points[i], point, t)), t);

const toPolygon = (contour) => [
    contour[0][0],
    ...contour.flatMap((segment) => Array.from({ length: stepsPerCurve }, (_, i) => pointAt(segment, (i + 1) / stepsPerCurve))),
];

const edgesOf = (polygon) => polygon.map((point, i) => [point, polygon[(i + 1) % polygon.length]]);
const isClockwise = (edges) => edges.reduce((sum, [[ax, ay], [bx, by]]) => sum + ax * by - bx * ay, 0) > 0;

const contains = (edges, [x, y]) =>
    edges.filter(([[ax, ay], [bx, by]]) => ay > y !== by > y && x < ax + ((y - ay) * (bx - ax)) / (by - ay)).length % 2 === 1;

// Merged contours never cross but may touch, so several points vote on whether one lies inside another.
function encloses(outer, inner) {
    const votes = [0.07, 0.29, 0.46, 0.68, 0.89].map((at) => contains(outer, inner[Math.floor(at * inner.length)][0]));
    return votes.filter(Boolean).length > votes.length / 2;
}

// Turns every second level of nesting the other way round, which makes both winding rules agree.
function alternateDirections(contours) {
    const outlines = contours.map((contour) => edgesOf(toPolygon(contour)));

    return contours.map((contour, i) => {
        const depth = outlines.filter((other, j) => j !== i && encloses(other, outlines[i])).length;
        const isRight = isClockwise(outlines[i]) === (depth % 2 === 0);
        return isRight ? contour : contour.map((segment) => [...segment].reverse()).reverse();
    });
}

function encode(letter, points = []) {
    const bytes = Buffer.alloc(1 + points.length * 8);
    bytes.write(letter);
    points.flat().forEach((value, i) => bytes.writeFloatLE(value, 1 + i * 4));
    return bytes;
}

export function toJucePathData({ commands, evenOdd }) {
    const contours = toContours(commands);
    if (contours.length === 0) throw new Error("the drawing is empty");

    const body = (evenOdd ? alternateDirections(contours) : contours).flatMap((contour) => [
        encode("m", [contour[0][0]]),
        ...contour.map(([, ...points]) => encode("lqb"[points.length - 1], points)),
        encode("c"),
    ]);
    return Buffer.concat([encode("n"), ...body, Buffer.from("e\0\0")]);
}
