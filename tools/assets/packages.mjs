// Access to the packages pinned in resources/package.json, which live outside this folder's module search path.
import { createRequire } from "node:module";
import { fileURLToPath } from "node:url";

export const resourcesFolder = fileURLToPath(new URL("../../resources/", import.meta.url));
export const requirePackage = createRequire(`${resourcesFolder}package.json`);
