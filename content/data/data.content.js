// The packaged data files. `get_all.json` is the server's catalogue answer, which local mode reads in its place.

import fs from 'node:fs';
import * as design from '../design/index.js';
import { designProblems } from './design-check.js';
import { apiData, clanBuildingData, gameData, initialState } from './game-data.js';

export default function (pack) {
  pack.json('game_data.json', gameData);
  pack.json('get_all.json', { data: design.getAllData });
  pack.json('api_data.json', apiData);
  pack.json('initial_state.json', initialState);
  pack.json('map/clan/clan_buildings.json', clanBuildingData);
  for (const name of ['config.json', 'credits.txt']) pack.file(name, fs.readFileSync(new URL(name, import.meta.url)));

  pack.check((report) => designProblems(design).forEach((problem) => report(problem)));
}
