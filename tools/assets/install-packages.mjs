// Installs the packages pinned in resources/package-lock.json. Does nothing when they are already there.
import { execSync } from "node:child_process";
import { existsSync, readFileSync } from "node:fs";
import { resourcesFolder } from "./packages.mjs";

const readJson = (name) => (existsSync(resourcesFolder + name) ? JSON.parse(readFileSync(resourcesFolder + name)) : {});
const isInstalled = ([folder, { version }]) => folder === "" || readJson(`${folder}/package.json`).version === version;

if (!Object.entries(readJson("package-lock.json").packages).every(isInstalled))
    execSync("npm ci", { cwd: resourcesFolder, stdio: "inherit" });
