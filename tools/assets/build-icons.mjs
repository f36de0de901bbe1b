// Usage: node build-icons.mjs OUTPUT.cpp
// Turns resources/icons/catalogue.tsv into the table that src/assets/IconData.h declares.
import { readFileSync, writeFileSync } from "node:fs";
import { toJucePathData } from "./juce-path.mjs";
import { requirePackage, resourcesFolder } from "./packages.mjs";
import { flattenSvg } from "./svg.mjs";

const readText = (name) => readFileSync(`${resourcesFolder}icons/${name}`, "utf8");

function readDrawing(source) {
    if (source.endsWith(".svg")) return readText(source);

    const [set, name] = source.split(":");
    const icon = requirePackage(`@iconify-json/${set}/icons.json`).icons[name];
    if (!icon) throw new Error(`"${set}" has no drawing of that name`);
    return `<svg>${icon.body}</svg>`;
}

function toRow(line, position) {
    try {
        const [index, name, keywords, source] = line.split("\t");
        if (index !== String(position) || !name || !keywords || !source)
            throw new Error(`expected index ${position}, a name, keywords and a source`);

        const data = source === "-" ? [] : toJucePathData(flattenSvg(readDrawing(source)));
        const bytes = Array.from(data, (byte) => `\\${byte.toString(8)}`).join("");
        return `    { "${bytes}", ${data.length}, ${JSON.stringify(name)}, ${JSON.stringify(keywords)} },`;
    } catch (error) {
        console.error(`catalogue.tsv: ${line}\n    ${error.message}`);
        process.exitCode = 1;
    }
}

const rows = readText("catalogue.tsv").split(/\r?\n/).filter((line) => line && !line.startsWith("#")).map(toRow);

if (!process.exitCode)
    writeFileSync(process.argv[2], `// Generated from resources/icons/catalogue.tsv.
#include "assets/IconData.h"

const std::array<quarvel::IconData, ${rows.length}> quarvel::iconData { {
${rows.join("\n")}
} };
`);
