// Roles in a clan, and the lines that its chat shows when something happens.

export default {
  clan_chat_menu_member_position_leader: 'رئیس',
  clan_chat_menu_member_position_coleader: 'معاون',
  clan_chat_menu_member_position_old_member: 'ریش‌سفید',
  clan_chat_menu_member_position_member: 'عضو',

  clan_chat_menu_notification_welcome_to_clan: 'به اتحادیه خوش آمدی!',
  clan_chat_menu_notification_member_joined: 'به اتحادیه پیوست',
  clan_chat_menu_notification_member_left: 'از اتحادیه رفت',
  clan_chat_menu_notification_member_removed: 'از اتحادیه اخراج شد',
  clan_chat_menu_notification_member_promoted: 'از %s به %s ارتقا یافت',
  clan_chat_menu_notification_member_demoted: 'از %s به %s تنزل یافت',
  clan_chat_menu_quest_started_notification: 'سفارش تازه‌ی اتحادیه را آغاز کرد',
  clan_chat_menu_quest_claimed_notification: 'سفارش اتحادیه تحویل داده شد!',
  clan_chat_menu_request_membership: 'می‌خواهد عضو اتحادیه شود',
  chat_menu_time_days_before: '%d روز پیش',
};
