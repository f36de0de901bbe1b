import assert from "node:assert/strict";
import { test } from "node:test";
import { toJucePathData } from "./juce-path.mjs";
import { flattenSvg, PathKit } from "./svg.mjs";

const convert = (body) => toJucePathData(flattenSvg(`<svg>${body}</svg>`));

// Reads the bytes back as JUCE would, and shows what the non-zero rule fills in ten steps along the line y = 0.
function crossSection(data) {
    const commands = { m: ["M", 2], l: ["L", 2], q: ["Q", 4], b: ["C", 6], c: ["Z", 0] };
    let text = "";

    for (let at = 1; data[at] !== "e".charCodeAt(0); ) {
        const [letter, count] = commands[String.fromCharCode(data[at])];
        text += letter + Array.from({ length: count }, (_, i) => data.readFloatLE(at + 1 + i * 4)).join(" ");
        at += 1 + count * 4;
    }

    const probe = (x) => PathKit.FromSVGString(`M${x + 0.4} -0.1h0.2v0.2h-0.2z`);
    const isFilled = (x) => probe(x).op(PathKit.FromSVGString(text), PathKit.PathOp.INTERSECT).toCmds().length > 0;
    return Array.from({ length: 10 }, (_, x) => (isFilled(x) ? "#" : ".")).join("");
}

test("holes, overlaps, strokes and transforms fill as a browser shows them", () => {
    for (const [expected, body] of [
        ["#########.", '<path d="M0 -1H6V1H0z"/><path d="M3 -2V2H9V-2z"/>'],
        ["##..##..##", '<circle cx="5" r="5"/><circle cx="5" r="3" fill="white"/><circle cx="5" r="1"/>'],
        ["###....###", '<path fill-rule="evenodd" d="M0 -5H10V5H0zM3 -2H7V2H3z"/>'],
        ["##......##", '<g fill="none" stroke="black" stroke-width="2"><ellipse cx="5" rx="4" ry="3"/></g>'],
        ["####..####", '<rect y="-3" width="10" height="6" rx="2"/><line x1="5" x2="5" y1="-4" y2="4" stroke="#fff" stroke-width="2"/>'],
        ["..####....", '<g transform="translate(6) rotate(90)"><polygon transform="scale(2)" points="-1,0 1,0 1,2 -1,2"/></g>'],
    ])
        assert.equal(crossSection(convert(body)), expected, body);
});

test("a drawing that would come out wrong is refused", () => {
    for (const body of ["", "<text>A</text>", '<circle r="1" style="fill:none"/>', '<path d="M0 0 X"/>', "<g>"])
        assert.throws(() => convert(body), undefined, body);
});
