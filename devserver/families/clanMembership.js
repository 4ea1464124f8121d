import { catalogue } from '../catalogue.js';
import { check } from '../input.js';
import {
  Membership,
  News,
  QuestState,
  Role,
  announce,
  clanLevel,
  enrol,
  foundClan,
  isFull,
  isOfficer,
  memberOf,
  membership,
  newcomerContent,
  questState,
  requireRole,
  tasksDone,
  weekOf,
} from '../rules/clan.js';
import { Feed, addClanNewsToFeed, avatarView, profileView } from '../rules/player.js';
import { pay } from '../rules/resources.js';
import { tendClan, welcomeToClan } from '../world/neighbours.js';
import { donationView } from './clanLife.js';

const LIST_LENGTH = 30;
const MAX_NAME_LENGTH = 60;
const MAX_DESCRIPTION_LENGTH = 100;
const WEEKLY_GROUP = 1;

const readDetails = (body) => ({
  description: body.text('Description', MAX_DESCRIPTION_LENGTH),
  flag: ['FirstFlagPart', 'SecondFlagPart', 'ThirdFlagPart'].map((name) => body.int(name)),
  membership: body.int('MembershipStatus', Membership.open, Membership.confidential),
});

const clanView = (clan) => ({
  id: clan.id,
  name: clan.name,
  description: clan.description,
  goldenEgg: clan.goldenEggs,
  memberCount: clan.members.length,
  firstFlagPart: clan.flag[0],
  secondFlagPart: clan.flag[1],
  thirdFlagPart: clan.flag[2],
  level: clanLevel(clan),
  membershipStatus: clan.membership,
});

function membersView(store, clan) {
  return clan.members.map(({ playerId, role }) => {
    const player = store.players.get(playerId);
    return { ...profileView(player), ...avatarView(player), nickname: player.name, role };
  });
}

/** A clan whose last member has left stays in the store, for requests still on their way, but in no list. */
const livingClans = (store) => store.clans.all().filter(({ members }) => members.length > 0);

function namedClan(context, clanId) {
  return clanId === 0 ? membership(context).clan : check(context.store.clans.get(clanId), 'clan_not_found');
}

const tellApplicant = ({ send }, playerId, type) => send([playerId], 'private_message', { playerId, type });

function dropApplication(clan, applicant) {
  clan.applicants = clan.applicants.filter(({ playerId }) => playerId !== applicant.id);
  applicant.appliedClanId = null;
}

function withdrawApplication(context) {
  const { store, player } = context;
  if (!player.appliedClanId) return;
  const clan = store.clans.get(player.appliedClanId);
  dropApplication(clan, player);
  announce(context, clan, News.applicationEnded, player);
}

function closeApplications(context, clan) {
  if (clan.applicants.length === 0) return;
  for (const { playerId } of clan.applicants) {
    dropApplication(clan, context.store.players.get(playerId));
    tellApplicant(context, playerId, News.applicationsClosed);
  }
  announce(context, clan, News.applicationsClosed, context.player);
}

/** The news goes out first, so that it still reaches the one who leaves. */
function dismiss(context, clan, player, news) {
  announce(context, clan, news, player);
  const isOther = ({ playerId }) => playerId !== player.id;
  clan.members = clan.members.filter(isOther);
  clan.donations = clan.donations.filter(isOther);
  // A login without a clan does not tell of the donation cool-down, so it cannot outlast the membership.
  Object.assign(player, { clanId: null, donationTime: 0 });
}

function changeRole(context, clan, member, role) {
  const lastRole = member.role;
  const player = context.store.players.get(member.playerId);
  member.role = role;
  announce(context, clan, News.roleChanged, player, { lastRole });
  const feed = role < lastRole ? Feed.promoted : Feed.demoted;
  if (player !== context.player) addClanNewsToFeed(context, player, feed, clan);
}

/** The acting officer and the member of lower rank whom the body names. */
function officerAndSubordinate(context, body) {
  const { clan, member: officer } = membership(context, body.int('ClanId'));
  const subordinate = check(memberOf(clan, body.int('MemberPlayerId')), 'member_not_found');
  requireRole(officer, Math.min(Role.coLeader, subordinate.role - 1));
  return { clan, officer, subordinate };
}

export const clanMembership = {
  make_clan(context, body) {
    const { player } = context;
    check(!player.clanId, 'already_you_are_in_a_clan');
    const name = body.text('Name', MAX_NAME_LENGTH);
    check(name.trim(), 'invalid_Name');
    pay(player, { coin: catalogue.rules.makeClanPrice });
    withdrawApplication(context);
    return { clanId: foundClan(context, player, { name, province: body.int('Province'), ...readDetails(body) }).id };
  },

  edit_clan(context, body) {
    const { clan, member } = membership(context, body.int('ClanId'));
    requireRole(member, Role.leader);
    const details = readDetails(body);
    if (details.membership !== clan.membership) closeApplications(context, clan);
    Object.assign(clan, details);
  },

  search_clan({ store }, body) {
    const phrase = body.text('phrase').trim().toLowerCase();
    const found = livingClans(store).filter(({ name }) => name.toLowerCase().includes(phrase));
    return found.slice(0, LIST_LENGTH).map(clanView);
  },

  get_suggested_clans({ store }) {
    const inviting = livingClans(store).filter((clan) => clan.membership !== Membership.confidential && !isFull(clan));
    return inviting.slice(0, LIST_LENGTH).map(clanView);
  },

  get_clan_leaderboard({ store, now }, body) {
    const thisWeek = ({ weekly }) => (weekly.week === weekOf(now) ? weekly.goldenEggs : 0);
    const eggsOf = body.int('group') === WEEKLY_GROUP ? thisWeek : (clan) => clan.goldenEggs;
    const rows = livingClans(store).map((clan) => ({ ...clanView(clan), goldenEgg: eggsOf(clan) }));
    return rows.sort((a, b) => b.goldenEgg - a.goldenEgg).slice(0, LIST_LENGTH);
  },

  clan_visit(context, body) {
    const clan = namedClan(context, body.int('clanId'));
    return { clanInfo: clanView(clan), membersInfo: membersView(context.store, clan) };
  },

  get_clan_members_info: (context, body) => membersView(context.store, namedClan(context, body.int('clanid'))),

  get_clan_map_info(context, body) {
    const clan = namedClan(context, body.int('ClanId'));
    tendClan(context, clan);
    const state = questState(clan, context.now);
    return {
      ...clanView(clan),
      province: clan.province,
      productionStartTime: memberOf(clan, context.player.id)?.productionStart ?? 0,
      questState: state,
      questTime: state === QuestState.running ? clan.quest.end : clan.coolDownEnd,
      membersQuestHaveDone: tasksDone(clan),
      memberCountAtQuestGenerated: clan.quest?.tasks.length ?? 0,
    };
  },

  get_clan_pending_requests(context, body) {
    const { store } = context;
    const { clan, member } = membership(context, body.int('clanId'));
    tendClan(context, clan);
    const applicantView = ({ playerId, time }) => {
      const { name, level } = store.players.get(playerId);
      return { playerId, nickname: name, level, registerDate: time };
    };
    return {
      applicantMembers: isOfficer(member) ? clan.applicants.map(applicantView) : [],
      clanDonationInfoes: clan.donations.map((donation) => donationView(store, clan, donation)),
    };
  },

  // The client recognises these two refusals only under status 500.
  send_clan_membership_request(context, body) {
    const { store, player, now } = context;
    const clan = store.clans.get(body.int('ClanId'));
    check(clan?.members.length, 'clan_not_found');
    check(!player.clanId, 'already_have_clan_membership', 500);
    check(!isFull(clan), 'clan_is_full', 500);
    if (player.appliedClanId === clan.id) return;
    withdrawApplication(context);
    if (clan.membership === Membership.open) {
      enrol(context, clan, player, Role.member);
      announce(context, clan, News.joined, player, newcomerContent(player));
      welcomeToClan(context, clan);
    } else {
      clan.applicants.push({ playerId: player.id, time: now });
      player.appliedClanId = clan.id;
      announce(context, clan, News.applied, player, newcomerContent(player), clan.members.filter(isOfficer));
    }
  },

  confirm_clan_request(context, body) {
    const { clan, member } = membership(context, body.int('ClanId'));
    requireRole(member, Role.coLeader);
    const applicant = context.store.players.get(body.int('MemberPlayerId'));
    check(applicant?.appliedClanId === clan.id, 'members_not_found');
    if (body.flag('isConfirm')) {
      check(!isFull(clan), 'clan_is_full');
      enrol(context, clan, applicant, Role.member);
      // A client ignores clan news until it has heard that it is in the clan.
      tellApplicant(context, applicant.id, News.accepted);
      announce(context, clan, News.accepted, applicant, newcomerContent(applicant));
      addClanNewsToFeed(context, applicant, Feed.clanAccepted, clan);
    } else {
      dropApplication(clan, applicant);
      tellApplicant(context, applicant.id, News.applicationEnded);
      announce(context, clan, News.applicationSettled, applicant);
      addClanNewsToFeed(context, applicant, Feed.clanRejected, clan);
    }
  },

  /** A co-leader moves members only among the two lower roles. A leader who hands over the clan becomes co-leader. */
  set_position_clan(context, body) {
    const { clan, officer, subordinate } = officerAndSubordinate(context, body);
    const role = body.int('Role', Role.leader, Role.member);
    if (role <= Role.coLeader) requireRole(officer, Role.leader);
    if (role === Role.leader) changeRole(context, clan, officer, Role.coLeader);
    if (role !== subordinate.role) changeRole(context, clan, subordinate, role);
  },

  remove_clan_member(context, body) {
    const { clan, subordinate } = officerAndSubordinate(context, body);
    const removed = context.store.players.get(subordinate.playerId);
    dismiss(context, clan, removed, News.removed);
    addClanNewsToFeed(context, removed, Feed.clanEvicted, clan);
  },

  leave_clan(context) {
    const { clan, member } = membership(context);
    const isLast = clan.members.length === 1;
    check(member.role !== Role.leader || isLast, 'permission_denied', 403);
    if (isLast) closeApplications(context, clan);
    dismiss(context, clan, context.player, News.left);
  },
};
