import { catalogue } from '../catalogue.js';
import { account } from './account.js';
import { buildings } from './buildings.js';
import { clanLife } from './clanLife.js';
import { clanMembership } from './clanMembership.js';
import { crops } from './crops.js';
import { economy } from './economy.js';
import { login } from './login.js';
import { market } from './market.js';
import { producers } from './producers.js';
import { quests } from './quests.js';
import { rewards } from './rewards.js';
import { shop } from './shop.js';
import { social } from './social.js';

/** The operations that need no token. */
export const publicOperations = { get_all: () => catalogue.rules, login_via_device_id: login };

export const operations = {
  ...account,
  ...buildings,
  ...clanLife,
  ...clanMembership,
  ...crops,
  ...economy,
  ...market,
  ...producers,
  ...quests,
  ...rewards,
  ...shop,
  ...social,
};
