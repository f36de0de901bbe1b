// Flattens an SVG drawing into one filled outline. Shapes are painted in order: white erases, any other colour adds.
import { readFileSync } from "node:fs";
import { requirePackage } from "./packages.mjs";

const { DOMParser, onWarningStopParsing } = requirePackage("@xmldom/xmldom");
export const PathKit = await requirePackage("pathkit-wasm")({
    wasmBinary: readFileSync(requirePackage.resolve("pathkit-wasm/bin/pathkit.wasm")),
});

// Stroking and merging work to a fixed tolerance, which is coarse for a drawing of 24 units.
const magnification = 32;

const defaultStyle = {
    fill: "black",
    "fill-rule": "nonzero",
    stroke: "none",
    "stroke-width": "1",
    "stroke-linecap": "butt",
    "stroke-linejoin": "miter",
};
const unsupportedAttributes = ["style", "class", "mask", "clip-path", "opacity", "stroke-dasharray"];
const ignoredElements = ["title", "desc", "metadata", "defs"];

const numbers = (text) => (text.match(/[-+]?(\d+\.?\d*|\.\d+)(e[-+]?\d+)?/gi) ?? []).map(Number);
const radians = (degrees) => (degrees * Math.PI) / 180;

// A matrix is [a, b, c, d, e, f], as in SVG.
const multiply = ([a, b, c, d, e, f], [g, h, i, j, k, l]) => [
    a * g + c * h, b * g + d * h, a * i + c * j, b * i + d * j, a * k + c * l + e, b * k + d * l + f,
];

const transforms = {
    matrix: (...matrix) => matrix,
    translate: (x, y = 0) => [1, 0, 0, 1, x, y],
    scale: (x, y = x) => [x, 0, 0, y, 0, 0],
    skewX: (angle) => [1, 0, Math.tan(radians(angle)), 1, 0, 0],
    skewY: (angle) => [1, Math.tan(radians(angle)), 0, 1, 0, 0],
    rotate: (angle, x = 0, y = 0) => {
        const [cos, sin] = [Math.cos(radians(angle)), Math.sin(radians(angle))];
        return [cos, sin, -sin, cos, x - x * cos + y * sin, y - x * sin - y * cos];
    },
};

function applyTransforms(matrix, text) {
    for (const [, name, values] of text.matchAll(/(\w+)\s*\(([^)]*)\)/g))
        matrix = multiply(matrix, transforms[name](...numbers(values)));
    return matrix;
}

const transformed = (path, [a, b, c, d, e, f]) => path.transform(a, c, e, b, d, f, 0, 0, 1);

const ellipse = (x, y, rx, ry) => `M${x - rx} ${y}A${rx} ${ry} 0 0 1 ${x + rx} ${y}A${rx} ${ry} 0 0 1 ${x - rx} ${y}Z`;

function rectangle(x, y, w, h, radiusX, radiusY) {
    const [rx, ry] = [Math.min(radiusX || radiusY, w / 2), Math.min(radiusY || radiusX, h / 2)];
    const corner = (dx, dy) => (rx > 0 ? `a${rx} ${ry} 0 0 1 ${dx} ${dy}` : "");
    return `M${x + rx} ${y}H${x + w - rx}${corner(rx, ry)}V${y + h - ry}${corner(-rx, ry)}`
        + `H${x + rx}${corner(-rx, -ry)}V${y + ry}${corner(rx, -ry)}Z`;
}

const values = (element, names) => names.split(" ").map((name) => parseFloat(element.getAttribute(name) ?? 0));

const pathDataOf = {
    path: (element) => element.getAttribute("d"),
    rect: (element) => rectangle(...values(element, "x y width height rx ry")),
    circle: (element) => ellipse(...values(element, "cx cy r r")),
    ellipse: (element) => ellipse(...values(element, "cx cy rx ry")),
    line: (element) => `M${values(element, "x1 y1 x2 y2").join(" ")}`,
    polyline: (element) => `M${element.getAttribute("points")}`,
    polygon: (element) => `M${element.getAttribute("points")}Z`,
};

function shapeOf(element, style) {
    if (!(element.tagName in pathDataOf)) throw new Error(`<${element.tagName}> is not supported`);
    const shape = PathKit.FromSVGString(pathDataOf[element.tagName](element));
    if (!shape) throw new Error(`a <${element.tagName}> has malformed coordinates`);
    shape.setFillType(style["fill-rule"] === "evenodd" ? PathKit.FillType.EVENODD : PathKit.FillType.WINDING);
    return transformed(shape, transforms.scale(magnification));
}

const strokeOf = (shape, style) => shape.copy().stroke({
    width: parseFloat(style["stroke-width"]) * magnification,
    cap: PathKit.StrokeCap[style["stroke-linecap"].toUpperCase()],
    join: PathKit.StrokeJoin[style["stroke-linejoin"].toUpperCase()],
    miter_limit: 4,
}).copy();

function* layersOf(element, parentStyle, parentMatrix) {
    const unsupported = unsupportedAttributes.find((name) => element.hasAttribute(name));
    if (unsupported) throw new Error(`the attribute "${unsupported}" is not supported`);

    const inherit = ([name, value]) => [name, element.getAttribute(name) ?? value];
    const style = Object.fromEntries(Object.entries(parentStyle).map(inherit));
    const matrix = applyTransforms(parentMatrix, element.getAttribute("transform") ?? "");

    if (element.tagName === "svg" || element.tagName === "g") {
        for (const child of element.childNodes)
            if (child.tagName && !ignoredElements.includes(child.tagName)) yield* layersOf(child, style, matrix);
        return;
    }

    const shape = shapeOf(element, style);
    const placement = multiply(matrix, transforms.scale(1 / magnification));
    const layer = (path, colour) => ({ path: transformed(path, placement), erases: /^(white|#fff|#ffffff)$/i.test(colour) });

    if (style.fill !== "none" && element.tagName !== "line") yield layer(shape.copy(), style.fill);
    if (style.stroke !== "none") {
        const stroke = strokeOf(shape, style);
        stroke.setFillType(PathKit.FillType.WINDING);
        yield layer(stroke, style.stroke);
    }
}

/** Returns the outline as PathKit commands, and whether they are to be filled by the even-odd rule. */
export function flattenSvg(text) {
    const root = new DOMParser({ onError: onWarningStopParsing }).parseFromString(text, "text/xml").documentElement;
    const layers = [...layersOf(root, defaultStyle, transforms.scale(magnification))];

    // A drawing that is one plain shape already keeps its curves untouched.
    const isPlain = layers.length === 1 && !layers[0].erases && layers[0].path.getFillTypeString() === "nonzero";
    const outline = isPlain ? layers[0].path.copy() : PathKit.NewPath();

    if (!isPlain)
        for (const { path, erases } of layers)
            if (!outline.op(path, erases ? PathKit.PathOp.DIFFERENCE : PathKit.PathOp.UNION))
                throw new Error("its shapes could not be merged; move edges that nearly coincide apart");

    const commands = transformed(outline, transforms.scale(1 / magnification)).toCmds();
    for (const path of [outline, ...layers.map((layer) => layer.path)]) path.delete();
    return { commands, evenOdd: !isPlain };
}
